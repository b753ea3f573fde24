// Writing and reading a garden-bed area.
#include "game/persistence/records/garden_bed_area_bytes.hpp"

#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"

namespace terrarch::persistence {

using world::settlements::GardenBedArea;

// Each co_yield suspends the method after one field. Both parameters are references, so the area
// and the writer must outlive the returned sequence.
StepSequence ByteForm<GardenBedArea>::ToByte(const GardenBedArea& area, ByteWriter& writer) {
    Write(writer, area.Zone);
    co_yield StepSequence::Field{};
    writer.Write(area.IsCompleted);
    co_yield StepSequence::Field{};
    writer.Write(area.CurrentIndex);
    co_yield StepSequence::Field{};
}

// Takes the fields in ToByte's order, without pauses; the bytes carry no field names, so both
// methods must change together.
void ByteForm<GardenBedArea>::FromByte(GardenBedArea& area, ByteReader& reader) {
    area.Zone = ReadRectShort(reader);
    area.IsCompleted = reader.ReadBoolean();
    area.CurrentIndex = reader.ReadInt32();
}

}  // namespace terrarch::persistence
