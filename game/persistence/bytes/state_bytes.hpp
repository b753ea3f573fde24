// StateBytes: copies or skips a health value between a reader and a writer without building a record.
#pragma once

#include "game/persistence/bytes/byte_reader.hpp"
#include "game/persistence/bytes/byte_writer.hpp"

namespace terrarch::persistence {

struct StateBytes {
    /// Copies one Int32 from the reader to the writer.
    static void ReadHealth(ByteWriter& writer, ByteReader& reader) { writer.Write(reader.ReadInt32()); }
    /// Skips one Int32.
    static void SkipHealth(ByteReader& reader) { reader.SkipInt32(); }
};

}  // namespace terrarch::persistence
