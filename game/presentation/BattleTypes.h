#pragma once
#include "game/battle/BattleEnums.h"

// Battle classes the displays name in their signatures.
class BattleManager;
class ObjectBase;
class BattlePlayerBase;
class PlayerBase;
struct RewardItemModel;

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
