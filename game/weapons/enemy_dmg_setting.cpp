#include "game/weapons/enemy_dmg_setting.h"
