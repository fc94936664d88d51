#pragma once

// The numbers a race file writer cut to their columns, each named in the
// closing messages with the row it came from, so that no value is changed
// without a word.

#include "platform/text/RecordWriter.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace exportar {

class Recortes {
public:
    // Where a RecordWriter notes the numbers it cuts (WriteOptions).
    QList<text::CutNumber>* lista() { return &nuevos_; }
    // A number `valor` laid into field `campo` of `w` as a text, noted when
    // the field is narrower.
    void numero(const text::RecordWriter& w, qsizetype campo, const QString& valor) {
        const text::Field& f = w.layout().field(campo);
        if (f.width != text::Field::kAsWide && valor.size() > f.width)
            nuevos_.append({f.name, valor, valor.left(f.width)});
    }
    // The numbers the last line cut, named with `donde()` ("concurso R1,
    // anilla 24-1"), into `mensajes`.
    template <class Donde> void anotar(QStringList& mensajes, Donde&& donde) {
        if (nuevos_.isEmpty())
            return;
        const QString d = donde();
        for (const text::CutNumber& c : nuevos_)
            mensajes << u"Recortado en " % d % u", campo " % c.field % u": \"" % c.whole %
                            u"\" escrito \"" % c.written % u'"';
        nuevos_.clear();
    }

private:
    QList<text::CutNumber> nuevos_;
};

} // namespace exportar
