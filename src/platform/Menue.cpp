/*
 * Adds a child item, which its parent then owns, after the others.
 */
#include "platform/Menue.h"

namespace plattform {

void MenuItem::Append(std::unique_ptr<MenuItem> kind) { kinder_.push_back(std::move(kind)); }

}  // namespace plattform
