// The settings' medium on Windows: the values of the key
// HKEY_CURRENT_USER\Software\maker\product\version.
#pragma once

#include "app/settings/settings_store.h"

namespace kalko {

class RegistryStorage final : public SettingsStorage {
public:
    explicit RegistryStorage(SettingsIdentity identity) : identity_(identity) {}

    // Each call opens the key chain anew and closes it again.
    bool queryValue(const char* name, StoredValue& value) override;
    bool setValue(const char* name, StoredType type, std::span<const std::uint8_t> data) override;

private:
    SettingsIdentity identity_;
};

}  // namespace kalko
