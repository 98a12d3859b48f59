#include "app/gallery_scene.h"

void RegisterGalleryScene() {}
