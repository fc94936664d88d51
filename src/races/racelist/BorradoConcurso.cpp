#include "races/racelist/BorradoConcurso.h"

#include "core/ProgramState.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace listaconcursos {

bool tienePalomasGrabadas(db::Database& pal, const QString& codigo) {
    return !pal.openRecordset(u"select top 1 codigo from coldeta where codigo = ?"_s, {codigo})
                .eof();
}

bool abrirCmega(ProgramState& s) {
    const QString ruta = s.files().resolve(s.RutaPrograma + u"/Datos/Cmega.mdb"_s);
    if (!s.files().fileExists(ruta)) {
        return false;
    }
    if (!s.dbColombodromo.isOpen() || s.dbColombodromo.path() != ruta) {
        s.dbColombodromo = db::Database::open(ruta);
    }
    return true;
}

void borrarConcurso(db::Database& pal, db::Database* venue, const QString& codigo) {
    // The venue file is a database of its own: both roll back on any failure
    // of a statement, and the venue's deletion is committed last.
    db::Transaction t(pal);
    std::optional<db::Transaction> tv;
    if (venue) {
        tv.emplace(*venue);
    }
    for (const QString& sql :
         {u"delete from coldeta where codigo = ?"_s, u"delete from palclub where pcccodigo = ?"_s,
          u"delete from cesta where codigo = ?"_s, u"delete from concurso where cocodigo = ?"_s}) {
        pal.execute(sql, {codigo});
    }
    if (venue) {
        venue->execute(u"delete from pderoru where codigo = ?"_s, {codigo});
    }
    t.commit();
    if (tv) {
        tv->commit();
    }
}

} // namespace listaconcursos
