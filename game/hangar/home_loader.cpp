/*
 * Walks the list once, skipping empty references and objects already on.
 */
#include "game/hangar/home_loader.h"

void HomeLoader::OnEnable() {
    for (const Ref<GameObject>& entry : orderList)
        if (GameObject* o = entry.get(); o && !o->activeSelf()) o->SetActive(true);
}
