#pragma once

#include <QString>
#include <functional>

namespace pigeons {

// A window opened from a member's pigeon list for that member: the list
// hands it the member's key (his licence, or the tandem pair's recording
// licence) and name, and how to list the member's pigeons again, so the
// window reads no other window.
class VentanaDeSocio {
public:
    virtual ~VentanaDeSocio() = default;
    virtual void servirSocio(const QString& clave, const QString& nombre,
                             std::function<void()> listarPalomas) = 0;
};

} // namespace pigeons
