#pragma once
/// Registers the development scene "Gallery": every widget, text styles, shapes, particles, sounds.
void RegisterGalleryScene();
