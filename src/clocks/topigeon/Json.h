#pragma once

// The JSON reader of the web clock service's replies. It is our own rather
// than Qt's: Qt's reader refuses what the service's replies may hold (keys
// without quotes, texts in apostrophes, comments, members without commas)
// and turns every number into a double, while here a reply is read as far as
// it goes, numbers keep their digits, and what went wrong comes back as lines
// of text beside the tree.

#include "clocks/topigeon/DecimalJson.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <variant>

namespace topigeon {

class ValorJson;

// A JSON object: members in the order they were added, keys compared exactly.
class DiccionarioJson {
public:
    int Count() const { return static_cast<int>(claves_.size()); }
    bool Exists(const QString& clave) const { return indice_.contains(clave); }
    // A key the object does not hold reads as the empty value.
    const ValorJson& Item(const QString& clave) const;
    const QList<QString>& Keys() const { return claves_; }
    const ValorJson& valor(int i) const; // 0-based, in order
    // False, and the present member unchanged, when the key is already there.
    bool Add(const QString& clave, ValorJson valor);

private:
    QList<QString> claves_;
    QList<ValorJson> valores_;
    QHash<QString, int> indice_;
};

// A JSON array: elements 1 to Count().
class ColeccionJson {
public:
    int Count() const { return static_cast<int>(elementos_.size()); }
    // n from 1 to Count(); any other n reads as the empty value.
    const ValorJson& Item(int n) const;
    void Add(ValorJson valor);

private:
    QList<ValorJson> elementos_;
};

class ValorJson {
public:
    enum class Tipo { Vacio, Nulo, Texto, Numero, Logico, Objeto, Lista };
    struct Nulo {};

    ValorJson() = default;
    static ValorJson nulo();
    explicit ValorJson(QString texto);
    explicit ValorJson(DecimalJson numero);
    explicit ValorJson(bool logico);
    explicit ValorJson(std::shared_ptr<DiccionarioJson> objeto);
    explicit ValorJson(std::shared_ptr<ColeccionJson> lista);

    Tipo tipo() const;
    bool esVacio() const { return tipo() == Tipo::Vacio; }
    bool esNulo() const { return tipo() == Tipo::Nulo; }

    // A text unchanged, a number as its digits, a boolean as "True" or
    // "False"; null and the empty value give the empty text.
    QString texto() const;
    const DecimalJson* numero() const;
    bool logico() const;
    // Null for another kind of value.
    const DiccionarioJson* objeto() const;
    const ColeccionJson* lista() const;

    // A member of an object by key, an element of an array from 1: the empty
    // value for anything absent, as for a value of another kind.
    const ValorJson& operator[](const QString& clave) const;
    const ValorJson& operator[](int n) const;
    int Count() const; // members or elements; 0 for a leaf

private:
    std::variant<std::monostate, Nulo, QString, DecimalJson, bool, std::shared_ptr<DiccionarioJson>,
                 std::shared_ptr<ColeccionJson>>
        v_;
};

struct LecturaJson {
    ValorJson raiz;  // an object or an array; empty when the text holds neither
    QString errores; // the lines of what went wrong, each ending in CR LF
};

// Never fails: what cannot be read is told in `errores` and the containers
// come back as far as they were read. Nothing after the top value is looked at.
// Objects and arrays nested deeper than 64 levels end the reading there.
LecturaJson LeerJson(const QString& texto);

} // namespace topigeon
