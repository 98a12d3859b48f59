/*
 * Keeps unowned pointers to enabled labels: enabling appends one, and disabling must remove it
 * before the label goes away.
 */
#include "engine/ui/label.h"

#include <algorithm>

namespace {
std::vector<const Label*>& Registry() {
    static std::vector<const Label*> labels;
    return labels;
}
}  // namespace

const std::vector<const Label*>& Label::All() {
    return Registry();
}

void Label::OnEnable() {
    Registry().push_back(this);
}

void Label::OnDisable() {
    std::erase(Registry(), this);
}
