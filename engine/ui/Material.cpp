/*
 * Keeps floats and vectors in two separate maps, so one name can hold a value of each kind. The
 * setters share store, while the getters look up without inserting, so reading an unset name does
 * not make HasProperty true.
 */
#include "engine/ui/Material.h"

namespace engine {

namespace {
template <class Map, class V>
void store(Map& map, std::string_view name, const V& value) {
    // The maps' std::less<> lets find take the string_view directly; only a new name builds a
    // std::string key.
    auto it = map.find(name);
    if (it != map.end())
        it->second = value;
    else
        map.emplace(std::string(name), value);
}
}  // namespace

void Material::SetFloat(std::string_view name, float value) { store(floats_, name, value); }

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetVector(std::string_view name, const Vector4& value) { store(vectors_, name, value); }

Vector4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it != vectors_.end() ? it->second : Vector4{};
}

bool Material::HasProperty(std::string_view name) const {
    return floats_.find(name) != floats_.end() || vectors_.find(name) != vectors_.end();
}

}  // namespace engine
