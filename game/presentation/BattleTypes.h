#pragma once
#include <cstdint>

// Battle types the displays name in their signatures; defined by the battle core.
class BattleManager;
class ObjectBase;
class PlayerBase;
struct RewardItemModel;
enum class CollectPowerColor : std::int32_t;
enum class ObjectTypeEnum : std::int32_t;
enum class WeaknessEnum : std::int32_t;

namespace eng {
class Button;
class Canvas;
class Image;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Text;
class UIRect;
}  // namespace eng
