#pragma once

// A growable text buffer: room is taken in whole chunks, so that collecting
// a long text one character at a time replaces the buffer only once per
// chunk. Counts and positions are in UTF-16 code units.

#include <QString>

#include <stdexcept>

namespace topigeon {

// A position or count outside the content (the subscript failure, number 9).
class FueraDeRango : public std::out_of_range {
public:
    FueraDeRango();
    static constexpr int numero = 9;
};

class cStringBuilder {
public:
    enum class Comparacion { Exacta, SinMayusculas };

    int Length() const { return usado_ / 2; }
    int Capacity() const { return capacidad_ / 2; }
    int ChunkSize() const { return trozo_ / 2; }
    // Below 1 character growth would never finish: refused with
    // std::invalid_argument, the chunk staying as it was.
    void ChunkSize(int caracteres);

    QString toString() const;
    void TheString(const QString& texto);
    void Clear();

    void AppendNL(const QString& texto);
    void Append(const QString& texto);
    void AppendByVal(QString texto) { Append(texto); }
    // `indice` counts from 0; one below 0 or past Length() throws FueraDeRango.
    void Insert(int indice, const QString& texto);
    void InsertByVal(int indice, QString texto) { Insert(indice, texto); }
    // Throws FueraDeRango unless the range lies within the content.
    void Remove(int indice, int cuenta);
    // The 1-based position of the first occurrence at or after `inicio` that
    // lies wholly within the content; 0 when there is none.
    int Find(const QString& buscado, int inicio = 1,
             Comparacion comparacion = Comparacion::Exacta) const;
    void HeapMinimize();

private:
    // Whole chunks until `bytes` fit.
    void crecer(qint64 bytes);

    QString buffer_;
    int trozo_ = 16384; // bytes
    int usado_ = 0;     // bytes
    int capacidad_ = 0; // bytes
};

} // namespace topigeon
