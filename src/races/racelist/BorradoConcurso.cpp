/*
 * Removes a race from the season's tables and handles the second database that may hold rows for
 * it. abrirBaseColombodromo opens that database into the program state, and conVenue joins it to
 * the season's connection for the length of one transaction. borrarConcurso only supplies the
 * statements to run inside conVenue, which owns the attaching, the commit and the detaching.
 */
#include "races/racelist/BorradoConcurso.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"

using namespace Qt::StringLiterals;

namespace listaconcursos {

bool tienePalomasGrabadas(db::Database& pal, const QString& codigo) {
    return !pal.openRecordset(u"select top 1 codigo from coldeta where codigo = ?"_s, {codigo})
                .eof();
}

bool abrirCmega(ProgramState& s) {
    return abrirBaseColombodromo(s, u"Cmega.mdb"_s);
}

bool abrirBaseColombodromo(ProgramState& s, const QString& archivo) {
    const QString ruta = s.files().resolve(s.RutaPrograma + u"/Datos/"_s + archivo);
    // An absent file returns before dbColombodromo is touched, so a database opened earlier stays
    // open there.
    if (!s.files().fileExists(ruta)) {
        return false;
    }
    if (!s.dbColombodromo.isOpen() || s.dbColombodromo.path() != ruta) {
        s.dbColombodromo = db::Database::open(ruta);
    }
    return true;
}

void conVenue(db::Database& pal, db::Database* venue,
              const std::function<void(const QString& pderoru)>& cambio) {
    if (!venue) {
        db::Transaction t(pal);
        cambio({});
        t.commit();
        return;
    }
    // A venue file without the table says so in its own name.
    venue->exists(u"select codigo from pderoru where 1 = 0"_s);
    const QString alias = u"venue"_s;
    pal.attach(venue->path(), alias);
    struct Separar {
        db::Database& pal;
        const QString& alias;
        // A destructor must not let an exception out, least of all while another one is unwinding,
        // since that would end the program.
        ~Separar() {
            try {
                pal.detach(alias);
            } catch (const db::Error&) {
                // Let go with the handle at the latest.
            }
        }
    } separar{pal, alias};
    // Declared after separar on purpose: locals are destroyed in reverse order, so the transaction
    // is over before the detach, also when cambio throws and the commit is skipped.
    db::Transaction t(pal);
    cambio(alias + u".pderoru"_s);
    t.commit();
}

void borrarConcurso(db::Database& pal, db::Database* venue, const QString& codigo) {
    conVenue(pal, venue, [&](const QString& pderoru) {
        for (const QString& sql :
             {u"delete from coldeta where codigo = ?"_s,
              u"delete from palclub where pcccodigo = ?"_s, u"delete from cesta where codigo = ?"_s,
              u"delete from concurso where cocodigo = ?"_s}) {
            pal.execute(sql, {codigo});
        }
        // The table name goes into the SQL text because a placeholder can stand only for a value;
        // the code itself stays bound.
        if (!pderoru.isEmpty()) {
            pal.execute(u"delete from "_s + pderoru + u" where codigo = ?"_s, {codigo});
        }
    });
}

} // namespace listaconcursos
