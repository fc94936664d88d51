#pragma once

#include "platform/db/Writer.h"

#include <QString>
#include <optional>
#include <vector>

namespace campeonatos {

// The texts bound to a statement's parameters, kept: rows that repeat a text
// (a ring's results, a member's races) bind it only when it changes, as the
// statement keeps its values between runs.
class TextosAtados {
public:
    explicit TextosAtados(db::Writer& escritor) : escritor_(escritor) {}

    void atar(int indice, const QString& texto) {
        const auto i = static_cast<size_t>(indice);
        if (i >= atados_.size()) {
            atados_.resize(i + 1);
        }
        std::optional<QString>& a = atados_[i];
        if (!a || *a != texto || a->isNull() != texto.isNull()) {
            escritor_.bind(indice, texto);
            a = texto;
        }
    }

private:
    db::Writer& escritor_;
    std::vector<std::optional<QString>> atados_;
};

} // namespace campeonatos
