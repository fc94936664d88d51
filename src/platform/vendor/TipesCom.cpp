#include "platform/vendor/TipesCom.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace vendor {

namespace {

class BaseDatos final : public BaseTipesCom {
public:
    explicit BaseDatos(db::Database base) : base_(std::move(base)) {}

    bool escribible() const override { return !base_.isReadOnly(); }

    QList<ColombofiloTipesCom> colombofilos() override {
        QList<ColombofiloTipesCom> r;
        db::Reader z = base_.read(u"select id, Znr from Zuechter order by id"_s);
        while (z.next()) {
            r.append({z.text(0), z.text(1)});
        }
        return r;
    }

    QList<ClaveTipesCom> claves() override {
        QList<ClaveTipesCom> r;
        db::Reader t = base_.read(u"select zuechterid, verbandint from Tauben"_s);
        while (t.next()) {
            r.append({t.text(0), t.text(1)});
        }
        return r;
    }

    void anadir(const QList<PalomaTipesCom>& filas) override {
        db::Transaction t(base_);
        for (const PalomaTipesCom& p : filas) {
            base_.execute(u"insert into Tauben (zuechterid, Land, jahrgang, verband, lfdnr, "
                          u"verbandint, geschlecht, ering, ringinfo, color, tqualified, tzuord, "
                          u"gtaube) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          {p.zuechterid, p.land, p.jahrgang, 0, 0, p.verbandint, p.geschlecht,
                           u"FFFFFFFFFF"_s, u" "_s, u"az"_s, -1, u"00:00:00"_s, 0});
        }
        t.commit();
    }

private:
    db::Database base_;
};

} // namespace

std::unique_ptr<BaseTipesCom> abrirBaseTipesCom(const QString& rutaLocal) {
    return std::make_unique<BaseDatos>(db::Database::open(rutaLocal));
}

} // namespace vendor
