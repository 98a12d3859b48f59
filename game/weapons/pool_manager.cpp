/*
 * Publishes the pools through Instance, which belongs to the manager enabled last.
 */
#include "game/weapons/pool_manager.h"

void PoolManager::OnEnable() {
    Instance = this;
}

void PoolManager::OnDestroy() {
    // The comparison keeps an older manager's destruction from clearing a newer one's entry.
    if (Instance == this) Instance = nullptr;
}
