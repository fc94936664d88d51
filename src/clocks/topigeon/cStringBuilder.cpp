#include "clocks/topigeon/cStringBuilder.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace topigeon {

FueraDeRango::FueraDeRango() : std::out_of_range("El subíndice está fuera del intervalo") {}

void cStringBuilder::ChunkSize(int caracteres) {
    if (caracteres < 1 || caracteres > std::numeric_limits<int>::max() / 2) {
        throw std::invalid_argument("Argumento o llamada a procedimiento no válida");
    }
    trozo_ = caracteres * 2;
}

QString cStringBuilder::toString() const {
    return usado_ == 0 ? QString() : buffer_.left(Length());
}

void cStringBuilder::crecer(qint64 bytes) {
    if (bytes <= capacidad_) {
        return;
    }
    const qint64 trozos = (bytes - capacidad_ + trozo_ - 1) / trozo_;
    const qint64 nueva = capacidad_ + trozos * trozo_;
    if (nueva > std::numeric_limits<int>::max()) {
        throw std::length_error("Memoria insuficiente");
    }
    capacidad_ = static_cast<int>(nueva);
    buffer_.append(QString(Capacity() - buffer_.size(), u' '));
}

void cStringBuilder::TheString(const QString& texto) {
    if (texto.isEmpty()) {
        Clear();
        return;
    }
    crecer(qint64(texto.size()) * 2);
    buffer_.replace(0, texto.size(), texto);
    usado_ = static_cast<int>(texto.size()) * 2;
}

void cStringBuilder::Clear() {
    buffer_.clear();
    usado_ = 0;
    capacidad_ = 0;
}

void cStringBuilder::AppendNL(const QString& texto) {
    Append(texto);
    Append(u"\r\n"_s);
}

void cStringBuilder::Append(const QString& texto) {
    crecer(usado_ + qint64(texto.size()) * 2);
    buffer_.replace(Length(), texto.size(), texto);
    usado_ += static_cast<int>(texto.size()) * 2;
}

void cStringBuilder::Insert(int indice, const QString& texto) {
    if (indice < 0 || indice > Length()) {
        throw FueraDeRango();
    }
    crecer(usado_ + qint64(texto.size()) * 2);
    const int n = static_cast<int>(texto.size());
    // Block moves within the buffer: the tail right by n, then the text in.
    const QString cola = buffer_.mid(indice, Length() - indice);
    buffer_.replace(indice + n, cola.size(), cola);
    buffer_.replace(indice, n, texto);
    usado_ += n * 2;
}

void cStringBuilder::Remove(int indice, int cuenta) {
    if (indice < 0 || cuenta < 0 || qint64(indice) + cuenta > Length()) {
        throw FueraDeRango();
    }
    const QString cola = buffer_.mid(indice + cuenta, Length() - indice - cuenta);
    buffer_.replace(indice, cola.size(), cola);
    usado_ -= cuenta * 2;
}

int cStringBuilder::Find(const QString& buscado, int inicio, Comparacion comparacion) const {
    const int desde = inicio <= 0 ? 0 : inicio - 1;
    if (desde > Length()) {
        return 0;
    }
    const Qt::CaseSensitivity cs =
        comparacion == Comparacion::Exacta ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype p = QStringView(buffer_).left(Length()).indexOf(buscado, desde, cs);
    return p < 0 ? 0 : static_cast<int>(p) + 1;
}

void cStringBuilder::HeapMinimize() {
    if (capacidad_ - usado_ <= trozo_) {
        return;
    }
    while (capacidad_ - usado_ > trozo_) {
        capacidad_ -= trozo_;
    }
    buffer_.truncate(Capacity());
}

} // namespace topigeon
