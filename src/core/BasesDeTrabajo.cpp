#include "core/BasesDeTrabajo.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FileCheck.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StatusText.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <map>

using namespace Qt::StringLiterals;

namespace core {

namespace {

// Which file a handle has open: the same name may come to hold another file
// (a copy put back in its place), which is checked again. Its schema may
// change (the opening's own indexes, an upgrade) without that.
QByteArray identidad(const db::Database& d) {
    const QByteArray sello = d.schemaStamp();
    return sello.left(sello.lastIndexOf('/'));
}

// What the checks of this run found, by file (with its identity).
QString claveComprobada(const QString& path) {
    return u"quick_check|"_s + path;
}
QString claveDanada(const QString& path) {
    return u"quick_check dañada|"_s + path;
}

// Checks the file now, waiting for the end. Failed (the file locked by
// another program for long) is no verdict: the file is used unchecked.
db::FileCheck::Outcome comprobarAhora(const QString& path) {
    db::FileCheck check(path);
    while (check.outcome() == db::FileCheck::Outcome::Running) {
        QThread::msleep(1);
    }
    return check.outcome();
}

QString nombre(const QString& path) {
    return QFileInfo(path).fileName();
}

// What the season's check keeps for each program state: the check running in
// the background, and the size from which a file is checked so. It lives as
// long as its state (~ProgramState lets it go).
struct Comprobaciones {
    std::unique_ptr<ComprobacionTemporada> enCurso;
    qint64 apartedesde = qint64(64) << 20;
};

std::map<const ProgramState*, Comprobaciones>& comprobaciones() {
    static std::map<const ProgramState*, Comprobaciones> porEstado;
    return porEstado;
}

} // namespace

void comprobarEnSegundoPlanoDesde(ProgramState& state, qint64 bytes) {
    comprobaciones()[&state].apartedesde = bytes;
}

bool comprobacionEnCurso(const ProgramState& state) {
    const auto it = comprobaciones().find(&state);
    return it != comprobaciones().end() && it->second.enCurso && !it->second.enCurso->terminada();
}

void soltarComprobaciones(const ProgramState& state) {
    const auto it = comprobaciones().find(&state);
    if (it != comprobaciones().end()) {
        // The check's own handle goes before the state's databases.
        std::unique_ptr<ComprobacionTemporada> enCurso = std::move(it->second.enCurso);
        comprobaciones().erase(it);
    }
}

db::Error archivoAjeno(const QString& path) {
    return db::Error(db::Error::UnrecognizedFormat,
                     u"El archivo '%1' no es una base de datos de Tirsel."_s.arg(
                         QDir::toNativeSeparators(path)));
}

db::Database abrirBaseDeTrabajo(ProgramState& state, const QString& path, bool comprobar,
                                db::Database::Mode modo) {
    db::Database d;
    try {
        d = db::Database::open(path, modo);
    } catch (const db::Error& e) {
        if (e.number() == db::Error::UnrecognizedFormat) {
            throw archivoAjeno(path);
        }
        throw;
    }
    if (!db::isOwnFile(d)) {
        throw archivoAjeno(path);
    }
    if (comprobar) {
        const QByteArray sello = identidad(d);
        if (state.probe.passStamps.value(claveComprobada(path)) != sello) {
            switch (comprobarAhora(path)) {
            case db::FileCheck::Outcome::Damaged:
                throw db::damagedFile(path);
            case db::FileCheck::Outcome::Whole:
                state.probe.passStamps.insert(claveComprobada(path), sello);
                break;
            default:
                break;
            }
        }
    }
    return d;
}

db::Database& abrirInforme(ProgramState& state) {
    const QString informe = state.files().resolve(state.RutaPrograma + u"/Datos/Informe.mdb"_s);
    // The slot may hold another file that a window put there: prints are
    // staged in Informe.mdb of the data folder, never in that one.
    if (state.dbInforme.isOpen() && QFileInfo(state.dbInforme.path()).absoluteFilePath() !=
                                        QFileInfo(informe).absoluteFilePath()) {
        state.dbInforme.close();
    }
    if (!state.dbInforme.isOpen()) {
        state.dbInforme = abrirBaseDeTrabajo(state, informe, true);
    }
    return state.dbInforme;
}

bool baseInservible(const db::Error& e) {
    return e.number() == db::Error::UnrecognizedFormat || e.number() == db::kDamaged;
}

void avisarUnaVez(ProgramState& state, const db::Error& e) {
    const QString clave = u"base|"_s + e.description();
    if (state.probe.reported.contains(clave)) {
        return;
    }
    state.probe.reported.insert(clave);
    state.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
}

bool comprobarTemporada(ProgramState& state, db::Database& pal, std::function<void()> sana,
                        std::function<void()> danada) {
    const QString path = pal.path();
    Comprobaciones& c = comprobaciones()[&state];
    auto& enCurso = c.enCurso;
    if (enCurso && !enCurso->terminada() && enCurso->ruta() == path) {
        enCurso->alTerminar(std::move(sana), std::move(danada));
        return false;
    }
    // One that ended, or another season's, which is of no use now.
    enCurso.reset();
    const QByteArray sello = identidad(pal);
    if (state.probe.passStamps.value(claveComprobada(path)) == sello) {
        return true;
    }
    auto outcome = db::FileCheck::Outcome::Damaged;
    if (state.probe.passStamps.value(claveDanada(path)) != sello) {
        if (QFileInfo(path).size() >= c.apartedesde) {
            enCurso = std::make_unique<ComprobacionTemporada>(state, pal, sello);
            enCurso->alTerminar(std::move(sana), std::move(danada));
            return false;
        }
        outcome = comprobarAhora(path);
    }
    switch (outcome) {
    case db::FileCheck::Outcome::Damaged: {
        const db::Error e = db::damagedFile(path);
        state.probe.passStamps.insert(claveDanada(path), sello);
        db::holdWrites(pal, e.description());
        avisarUnaVez(state, e);
        if (danada) {
            danada();
        }
        return false;
    }
    case db::FileCheck::Outcome::Whole:
        state.probe.passStamps.insert(claveComprobada(path), sello);
        return true;
    default:
        return true;
    }
}

ComprobacionTemporada::ComprobacionTemporada(ProgramState& state, db::Database pal,
                                             QByteArray sello)
    : state_(state), pal_(std::move(pal)), ruta_(pal_.path()), sello_(std::move(sello)),
      timer_(std::make_unique<QTimer>()) {
    db::holdWrites(pal_, u"Se está comprobando que la base de datos '%1' está sana: no se puede "
                         u"modificar hasta que termine (la barra de estado dice "
                         u"cuánto falta)."_s.arg(QDir::toNativeSeparators(ruta_)));
    if (state_.services.status) {
        textoAntes_ = state_.services.status->text();
    }
    // It starts at the timer's first tick and its end is taken at a later
    // one, from the event loop only: never before the caller has finished
    // opening the season, and after the window that opened it is on the
    // screen, so the check does not hold up its first paint.
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { mirar(); });
    timer_->start(200);
    if (state_.services.status) {
        state_.services.status->show(u"Comprobando la base de datos %1: 0 %"_s.arg(nombre(ruta_)));
    }
}

ComprobacionTemporada::~ComprobacionTemporada() {
    timer_->stop();
    // Dropped before its end (another season, the program closing): the
    // file is left as it was found, unchecked and free.
    if (!terminada_ && pal_.isOpen()) {
        try {
            db::holdWrites(pal_, {});
        } catch (const db::Error&) {
        }
    }
    check_.reset(); // stops the check and waits for its thread
}

void ComprobacionTemporada::alTerminar(std::function<void()> sana, std::function<void()> danada) {
    sana_ = std::move(sana);
    danada_ = std::move(danada);
}

void ComprobacionTemporada::mirar() {
    if (!check_) {
        check_ = std::make_unique<db::FileCheck>(ruta_);
        return;
    }
    ui::StatusText* status = state_.services.status;
    const auto outcome = check_->outcome();
    if (outcome == db::FileCheck::Outcome::Running) {
        if (status) {
            status->show(u"Comprobando la base de datos %1: %2 %"_s.arg(nombre(ruta_))
                             .arg(check_->progress() / 10));
        }
        return;
    }
    timer_->stop();
    terminada_ = true;
    if (status && status->text().startsWith(u"Comprobando la base de datos "_s)) {
        status->show(textoAntes_);
    }
    // Run once; what they do may reopen the season.
    auto sana = std::move(sana_);
    auto danada = std::move(danada_);
    if (outcome == db::FileCheck::Outcome::Damaged) {
        const db::Error e = db::damagedFile(ruta_);
        state_.probe.passStamps.insert(claveDanada(ruta_), sello_);
        db::holdWrites(pal_, e.description());
        pal_ = db::Database();
        avisarUnaVez(state_, e);
        if (danada) {
            danada();
        }
        return;
    }
    db::holdWrites(pal_, {});
    pal_ = db::Database();
    if (outcome == db::FileCheck::Outcome::Whole) {
        state_.probe.passStamps.insert(claveComprobada(ruta_), sello_);
    }
    if (sana) {
        sana();
    }
}

} // namespace core
