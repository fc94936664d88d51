#pragma once

// What an exchange file writer wrote otherwise than it stands, each named in
// the closing messages with the row it came from, so that no value is
// changed without a word: the numbers cut to their columns, and the texts
// holding letters a CP1252 file lacks, written with the nearest ones it
// holds (the database keeps them as typed).

#include "platform/text/RecordWriter.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace exportar {

// A pigeon row as the messages name it: its race, member's licence and ring.
inline QString filaPaloma(const QString& codigo, const QString& socio, const QString& anilla) {
    return u"concurso " % codigo.trimmed() % u", licencia " % socio.trimmed() % u", anilla " %
           anilla.trimmed();
}

class Recortes {
public:
    // The options `o` of a RecordWriter whose changes are noted here.
    text::WriteOptions en(text::WriteOptions o) {
        o.cutNumbers = &nuevos_;
        o.nearLetters = &letras_;
        return o;
    }
    // A number `valor` laid into field `campo` of `w` as a text, noted when
    // the field is narrower.
    void numero(const text::RecordWriter& w, qsizetype campo, const QString& valor) {
        const text::Field& f = w.layout().field(campo);
        if (f.width != text::Field::kAsWide && valor.size() > f.width)
            nuevos_.append({f.name, valor, valor.left(f.width)});
    }
    // What the last line changed, named with `donde()` ("concurso R1,
    // anilla 24-1"), into `mensajes`.
    template <class Donde> void anotar(QStringList& mensajes, Donde&& donde) {
        if (nuevos_.isEmpty() && letras_.isEmpty())
            return;
        const QString d = donde();
        for (const text::ChangedText& c : nuevos_)
            mensajes << u"Recortado en " % d % u", campo " % c.field % u": \"" % c.whole %
                            u"\" escrito \"" % c.written % u'"';
        for (const text::ChangedText& c : letras_)
            mensajes << text::nearLettersNote(d, c);
        nuevos_.clear();
        letras_.clear();
    }

private:
    QList<text::ChangedText> nuevos_;
    QList<text::ChangedText> letras_;
};

} // namespace exportar
