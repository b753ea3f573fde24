// The names by which trees refer to composites and leaf tasks.
#pragma once

#include <string_view>

namespace terrarch::world::units {

/// The composites that run several children.
namespace CollectionTaskNames {
// The text is what tree data holds, the identifier is what code uses, so either can be renamed
// alone only if the other side still finds its match. A text changed here without the tree data
// leaves an unknown task name, and IBehaviourTreeFactory::Create throws on that tree.
inline constexpr std::string_view SEQUENCE = "sequence";
// This text starts with the whole of SEQUENCE, and SELECTOR_REPEATER does the same with SELECTOR.
// A lookup has to compare the full text: a prefix test for "sequence" would also accept "sequence
// repeater".
inline constexpr std::string_view SEQUENCE_REPEATER = "sequence repeater";
inline constexpr std::string_view SELECTOR = "selector";
inline constexpr std::string_view SELECTOR_REPEATER = "selector repeater";
// A parallel may have at most 32 children: 32 still build, and with 33
// IBehaviourTreeFactory::Create throws.
inline constexpr std::string_view PARALLEL = "parallel";
}  // namespace CollectionTaskNames

/// The composites that run one child.
namespace DecoratorTaskNames {
// Decorators are composites too, so one may stand at the root of a tree, where a leaf or a
// reference to another tree makes Create throw. This text is also distinct from the leaf
// RETURN_TRUE, "return true"; the two are not interchangeable in tree data.
inline constexpr std::string_view RETURN_SUCCESS = "return success";
inline constexpr std::string_view RETURN_FAILURE = "return failure";
inline constexpr std::string_view REPEAT_FOREVER = "repeat forever";
inline constexpr std::string_view REPEAT_UNTIL_SUCCESS = "repeat until success";
inline constexpr std::string_view REPEAT_UNTIL_FAILURE = "repeat until failure";
inline constexpr std::string_view INVERTER = "inverter";
}  // namespace DecoratorTaskNames

/// The leaf tasks registered so far; the other families add theirs here.
namespace TaskNames {
// Leaf names are valid only below a composite. A tree that needs a single leaf still has to wrap
// it, since Create throws on a leaf at the root. The views point at string literals, which live as
// long as the program, so a view may be kept without copying its text.
inline constexpr std::string_view REPLACE_GARDEN_BED_MAKING_COOLDOWN = "replace garden bed making cooldown";
inline constexpr std::string_view ADD_PURSUIT_COOLDOWN = "add pursuit cooldown";
inline constexpr std::string_view REPLACE_WALKWAY_MAKING_COOLDOWN = "replace walkway making cooldown";
inline constexpr std::string_view REPLACE_WHEAT_PLANTING_COOLDOWN = "replace wheat planting cooldown";

inline constexpr std::string_view IDLE = "idle";
// The cooldowns named by these leaves are not ActionRow::cooldown. That one is the number of
// seconds between two weight computations, which the brain reads through IAction::Cooldown and no
// tree name reaches.
inline constexpr std::string_view HARVEST_COOLDOWN = "harvest cooldown";
inline constexpr std::string_view PLACE_FOUNDATION_COOLDOWN = "place foundation cooldown";
inline constexpr std::string_view CONSUME_FOOD_COOLDOWN = "consume food cooldown";

// The text of this group leaves out the identifier's IS: tree data says "task type attack
// condition", and "task type is attack condition" would be an unknown name.
inline constexpr std::string_view TASK_TYPE_IS_ATTACK_CONDITION = "task type attack condition";
inline constexpr std::string_view TASK_TYPE_IS_CONSTRUCT_CONDITION = "task type construct condition";
inline constexpr std::string_view TASK_TYPE_IS_UPGRADE_CONDITION = "task type upgrade condition";
inline constexpr std::string_view TASK_TYPE_IS_PLACE_FOUNDATION_CONDITION = "task type place foundation condition";
inline constexpr std::string_view TASK_TYPE_IS_HARVEST_CONDITION = "task type harvest condition";
inline constexpr std::string_view TASK_TYPE_IS_NONE_CONDITION = "task type none condition";
inline constexpr std::string_view TASK_TYPE_IS_WALK_CONDITION = "task type walk condition";
inline constexpr std::string_view TASK_TYPE_IS_WALKWAY_MAKE_CONDITION = "task type walkway make condition";
inline constexpr std::string_view TASK_TYPE_IS_GARDEN_BED_MAKE_CONDITION = "task type garden bed make condition";

inline constexpr std::string_view APPLY_TARGET = "apply target";
inline constexpr std::string_view HAS_PURSUIT_COOLDOWN_CONDITION = "has pursuit cooldown condition";

// fighting and skills
inline constexpr std::string_view INIT_ATTACK = "init attack";
inline constexpr std::string_view KILL_TARGET = "kill target";
inline constexpr std::string_view CLOSE_TO_TARGET = "close to target";
// Differs only in its first letter from "Protect inhabitant", the tree of
// EActionType::ProtectInhabitant. String comparison is case-sensitive, so the lower-case form
// names this leaf and the capitalised one names the tree.
inline constexpr std::string_view PROTECT_INHABITANT = "protect inhabitant";
inline constexpr std::string_view START_PROTECTION = "start protection";
inline constexpr std::string_view FIND_TARGET_FOR_SKILL_IN_RANGE = "find target for skill in range";
inline constexpr std::string_view IS_SKILL_AVAILABLE = "is skill available";
inline constexpr std::string_view SKILL_USING = "skill using";

// moving and navigation
inline constexpr std::string_view START_MOVING = "start moving";
// Contains the whole of START_MOVING at its start, so these two also need a full comparison to be
// told apart.
inline constexpr std::string_view START_MOVING_TO_GAME_ENTITY = "start moving to game entity";
inline constexpr std::string_view STOP_MOVE = "stop move";
inline constexpr std::string_view HAS_END_POINT_CONDITION = "has end point condition";
inline constexpr std::string_view CLOSE_TO_END_POINT_CONDITION = "close to end point condition";
inline constexpr std::string_view ASSIGN_TARGET_GAME_ENTITY_AS_END_POINT = "assign target game entity as end point";
inline constexpr std::string_view ASSIGN_END_POINT_FROM_TILE_TARGET = "assign end point from tile target";
inline constexpr std::string_view ASSIGN_END_POINT_FOR_PLANNED_BUILDING = "assign end point for planned building";
inline constexpr std::string_view ASSIGN_END_BORDER_POINT_FOR_MOVING = "assign end border point for moving";
inline constexpr std::string_view CHOOSE_WANDER_POINT = "choose wander point";
inline constexpr std::string_view CHOOSE_FAR_WANDER_POINT = "choose far wander point";
inline constexpr std::string_view CHOOSE_POINT_IN_SETTLEMENT = "choose point in settlement";
inline constexpr std::string_view ASSIGN_END_POINT_NEAR_OWNER = "assign end point near owner";
inline constexpr std::string_view GET_FLEE_END_POINT = "get flee end point";

// finding and targeting
inline constexpr std::string_view FIND_CLOSEST_HUMAN_BUILDING = "find closest human building";
// This text is the beginning of FIND_CLOSEST_HUMAN_BUILDING's, "find closest human building".
// Cutting the longer name short in tree data therefore gives another valid name, and Create has no
// unknown name to throw on.
inline constexpr std::string_view FIND_CLOSEST_HUMAN = "find closest human";
inline constexpr std::string_view FIND_CLOSEST_MEAT_ENTITY = "find closest meat entity";
inline constexpr std::string_view FIND_PREDATOR = "find predator";
inline constexpr std::string_view FIND_TARGET_FOR_ACID_SLIME = "find target for acid slime";
inline constexpr std::string_view FIND_TARGET_FOR_ZOMBIE = "find target for zombie";
inline constexpr std::string_view FIND_CLOSEST_ENEMY_NOT_ANIMAL = "find closest enemy not animal";
inline constexpr std::string_view FIND_ENEMY_SETTLER = "find enemy settler";
// The text has no "attack", unlike the identifier: trees refer to this leaf as "find enemy
// building".
inline constexpr std::string_view FIND_ATTACK_ENEMY_BUILDING = "find enemy building";
inline constexpr std::string_view FIND_FOOD = "find food";
inline constexpr std::string_view TARGET_ANY_UNIT_IN_RANGE = "target any unit in range";
inline constexpr std::string_view ASSIGN_CLOSEST_ENEMY_AS_TARGET = "assign closest enemy as target";
inline constexpr std::string_view ASSIGN_TARGET_AS_SUBORDINATE_TARGET = "assign target as subordinate target";
inline constexpr std::string_view ASSIGN_TARGET_AS_GROUP_MEMBER_TARGET = "assign target as group member target";
// The longest identifier of the group only pushes its literal to the next line; the text itself is
// one unbroken name with single spaces.
inline constexpr std::string_view ASSIGN_TARGET_TO_CLEAR_FOR_PLANNED_BUILDING =
    "assign target to clear for planned building";
inline constexpr std::string_view REMOVE_TARGET = "remove target";
inline constexpr std::string_view HAS_TARGET_CONDITION = "has target condition";
inline constexpr std::string_view IS_TARGET_GAME_ENTITY = "is target game entity";
inline constexpr std::string_view IS_TARGET_TILE = "is target tile";
inline constexpr std::string_view IS_TARGET_UNIT = "is target unit";
inline constexpr std::string_view IS_TARGET_ALIVE = "is target alive";
// The text ends in "condition" although the identifier does not, while the IS_TARGET names just
// above carry no such ending. The ending cannot be derived from the identifier, so copy the text
// from here when writing tree data.
inline constexpr std::string_view IS_TARGET_TYPE_ATTACKING = "is target type attacking condition";
inline constexpr std::string_view GAME_ENTITY_TARGET_IS_EXIST_CONDITION = "game entity target is exist condition";
inline constexpr std::string_view TARGET_IS_DEAD_CONDITION = "target is dead condition";
inline constexpr std::string_view TARGET_IN_ATTACK_DISTANCE = "target in attack distance";

// harvest, planning, items and eating
inline constexpr std::string_view HAS_PLANNED_HARVESTING_CONDITION = "has planned harvesting condition";
// The text reads "plan", not "plant", and the same holds for the straw name below. Tree data must
// use "plan tree harvesting"; a spelling taken from the identifier would not be found.
inline constexpr std::string_view PLANT_TREE_HARVESTING = "plan tree harvesting";
inline constexpr std::string_view PLANT_STRAW_HARVESTING = "plan straw harvesting";
inline constexpr std::string_view PLAN_WHEAT_HARVESTING = "plan wheat harvesting";
inline constexpr std::string_view HARVEST_FOR_SETTLEMENT = "harvest for settlement";
inline constexpr std::string_view CONSUME_SETTLEMENT_FOOD = "consume settlement food";
inline constexpr std::string_view MOVE_ITEMS_TO_TARGET = "move items to target";
inline constexpr std::string_view CONSUME_TARGET_AS_FOOD = "consume target as food";

// settlement and building
inline constexpr std::string_view HAS_SETTLEMENT = "has settlement condition";
inline constexpr std::string_view JOIN_TO_SETTLEMENT = "join to settlement";
// "Make walkway" with a capital is the tree of EActionType::WalkwayMaking; this lower-case text is
// a leaf. Changing the case in tree data turns one kind of reference into the other.
inline constexpr std::string_view MAKE_WALKWAY = "make walkway";
inline constexpr std::string_view MAKE_GARDEN_BED = "make garden bed";
// One letter separates this from the "plan ..." names above, and one capital from "Plant wheat",
// the tree of EActionType::WheatPlanting. All of them are different names to a lookup.
inline constexpr std::string_view PLANT_WHEAT = "plant wheat";
inline constexpr std::string_view ATTACK_ENEMY_SETTLEMENT = "attack enemy settlement";
inline constexpr std::string_view ASSIGN_AS_TARGET_CLOSEST_WAREHOUSE = "assign as target closest warehouse";
inline constexpr std::string_view CAN_CLEAR_BUILDING_AREA = "can clear building area";
inline constexpr std::string_view FOUNDATION_PLACE_IS_CLEAR = "foundation place is clear";
inline constexpr std::string_view HAS_RESOURCES_FOR_BUILD = "has resources for build";
// Here both traps meet: the text begins PLACE_FOUNDATION_COOLDOWN's "place foundation cooldown",
// and with a capital it is "Place foundation", the tree of EActionType::FoundationPlacement.
inline constexpr std::string_view PLACE_FOUNDATION = "place foundation";
// The tree of the matching action type has its words in another order, "Building construction", so
// neither name can be formed from the other by changing case.
inline constexpr std::string_view CONSTRUCT_BUILDING = "construct building";
inline constexpr std::string_view UPGRADE_BUILDING = "upgrade building";

// creature-specific
inline constexpr std::string_view RETURN_TRUE = "return true";
inline constexpr std::string_view COCKROACH_GROWING = "cockroach growing";
inline constexpr std::string_view TRANSFORMATION_TARGET_TO_ZOMBIE = "transformation target to zombie";
inline constexpr std::string_view HIDE_UNIT = "hide unit";
// A constant added here is only a name: nothing in this header registers a task. A tree that uses
// a text without a registered task fails in Create, which ATreeAction calls from its constructor,
// so the error shows before any brain runs the action.
inline constexpr std::string_view DESTROY_FOR_SETTLEMENT = "destroy for settlement";
}  // namespace TaskNames

}  // namespace terrarch::world::units
