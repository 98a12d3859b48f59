#include "game/weapons/enemy/enemy_dmg_setting.h"
