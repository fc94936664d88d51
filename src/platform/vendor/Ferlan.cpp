#include "platform/vendor/Ferlan.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace vendor {

namespace {

class BaseDatos final : public BaseFerlan {
public:
    explicit BaseDatos(db::Database base) : base_(std::move(base)) {}

    bool escribible() const override { return !base_.isReadOnly(); }

    std::optional<QString> grabar(const QString& socio, bool borrarSocio,
                                  const QList<PalomaFerlan>& filas) override {
        db::Transaction t(base_);
        if (borrarSocio) {
            base_.execute(u"delete from Palomas where socio = ?"_s, {socio});
        }
        for (const PalomaFerlan& p : filas) {
            db::Reader r = base_.read(
                u"select socio from Palomas where anilla = ? order by anilla"_s, {p.anilla});
            if (r.next()) {
                return r.text(0).trimmed();
            }
            base_.execute(u"insert into Palomas (anilla, socio, club, sexo, color, "
                          u"chipElectronico, [a\u00f1o]) values (?, ?, ?, ?, ?, ?, ?)"_s,
                          {p.anilla, p.socio, p.club, p.sexo, 1, u" "_s, p.ano});
        }
        t.commit();
        return std::nullopt;
    }

private:
    db::Database base_;
};

} // namespace

std::unique_ptr<BaseFerlan> abrirBaseFerlan(const QString& rutaLocal, const QString& clave) {
    Q_UNUSED(clave);
    return std::make_unique<BaseDatos>(db::Database::open(rutaLocal));
}

} // namespace vendor
