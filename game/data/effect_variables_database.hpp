// The status-effect table: per effect type whether it is unique on its target, whether it is a mere flag,
// and its parameters as JSON variables, parsed once per type.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "game/data/effect_type.hpp"
#include "game/data/json_fields.hpp"
#include "game/data/variables.hpp"

namespace terrarch::data {

struct EffectVariablesVo {
    EEffectType type = EEffectType::None;
    bool isUnique = false;  // a target holds at most one effect of this type
    bool isFlag = false;    // the effect only marks its target; no implementation step runs
    std::string variables;  // JSON object of the implementation's record type
    static constexpr auto Fields() {
        return std::tuple{
            Field{"type", &EffectVariablesVo::type}, Field{"isUnique", &EffectVariablesVo::isUnique},
            Field{"isFlag", &EffectVariablesVo::isFlag}, Field{"variables", &EffectVariablesVo::variables}};
    }
};

class IEffectVariablesDatabase : public engine::di::IInitializable {
  public:
    /// The first row of the type; throws when there is none.
    virtual const EffectVariablesVo& Get(EEffectType type) const = 0;
    /// The row's isFlag; throws like Get.
    virtual bool IsFlag(EEffectType type) const = 0;
    /// The row's variables parsed as T, cached by effect type (nullptr for an empty text). A later request
    /// with another record type throws InvalidCastError.
    template <typename T>
    std::shared_ptr<const T> GetVariables(EEffectType type) {
        return std::static_pointer_cast<const T>(GetVariablesOf(type, RecordTypeOf<T>()));
    }

  protected:
    virtual std::shared_ptr<const void> GetVariablesOf(EEffectType type,
                                                       const VariablesRecordType& recordType) = 0;
};

namespace Impls {

class EffectVariablesDatabase final : public IEffectVariablesDatabase {
  public:
    struct Data {
        std::vector<EffectVariablesVo> effectVariables;  // at most one row per type, any order
        static constexpr auto Fields() {
            return std::tuple{Field{"effectVariables", &Data::effectVariables}};
        }
    };
    static constexpr std::string_view kTable = "effect_variables";

    explicit EffectVariablesDatabase(Data data) : data_(std::move(data)) {}

    const EffectVariablesVo& Get(EEffectType type) const override;
    bool IsFlag(EEffectType type) const override;
    void Initialize() override;
    const Data& GetData() const { return data_; }

  protected:
    std::shared_ptr<const void> GetVariablesOf(EEffectType type,
                                               const VariablesRecordType& recordType) override;

  private:
    const EffectVariablesVo* Find(EEffectType type) const;

    Data data_;
    std::vector<VariablesSlot> variableCache_;  // one slot per effect type value
};

}  // namespace Impls
}  // namespace terrarch::data
