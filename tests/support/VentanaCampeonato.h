#pragma once

// The setting the standings windows open in, and what their tests read
// back: the listed columns, the staged print rows, the shipped templates
// copied where the menu's folder points.

#include "championships/comun/VentanaCampeonato.h"
#include "platform/db/Reader.h"
#include "tests/support/Campeonato.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QTreeView>
#include <gtest/gtest.h>
#include <initializer_list>

namespace campeonato_test {

// What every standings window's test needs, national or regional.
class VentanaCampeonatoTest : public testenv::ProgramTest {
protected:
    // The test's dialogs, windows and print recorder.
    void conectarServicios() {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.reports = &grabadora;
    }
    // comuzona.mdb's zones ("('1', 'Zona Norte'), ...") as the state's rsZona.
    void zonas(const QString& filas, int ancho = 1) {
        state().dbComuzona = db::Database::create(datos() + u"comuzona.mdb"_s);
        state().dbComuzona.execute(
            u"create table zona (codigo text(%1), nombre text(30))"_s.arg(ancho));
        state().dbComuzona.execute(u"insert into zona values "_s + filas);
        state().rsZona = state().dbComuzona.openRecordset(u"select * from zona order by codigo"_s);
    }
    static QStringList columna(campeonatos::VentanaCampeonato& w, int c) {
        QStringList r;
        for (const QStringList& f : mostradas(w)) {
            r << f.value(c);
        }
        return r;
    }
    // The texts of every row of the list on view, and its captions.
    static QList<QStringList> mostradas(campeonatos::VentanaCampeonato& w) {
        const QAbstractItemModel* m = w.listaMostrada()->model();
        QList<QStringList> r;
        for (int i = 0; i < m->rowCount(); ++i) {
            QStringList f;
            for (int c = 0; c < m->columnCount(); ++c) {
                f << m->index(i, c).data().toString();
            }
            r << f;
        }
        return r;
    }
    static QStringList cabecera(campeonatos::VentanaCampeonato& w) {
        const QAbstractItemModel* m = w.listaMostrada()->model();
        QStringList r;
        for (int c = 0; c < m->columnCount(); ++c) {
            r << m->headerData(c, Qt::Horizontal).toString();
        }
        return r;
    }
    // Row `i` of the list on view selected, as a click leaves it.
    static void elegir(campeonatos::VentanaCampeonato& w, int i) {
        QTreeView* l = w.listaMostrada();
        l->selectionModel()->setCurrentIndex(l->model()->index(i, 0),
                                             QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    }

    Grabadora grabadora;
};

class VentanaNacionalTest : public VentanaCampeonatoTest {
protected:
    // The championship season with the test's services, and Config.mdb's
    // config table (confano, confnosist and the columns given, "confmsdos
    // text(50)"), empty.
    void prepararVentana(const QString& masColumnas = {}) {
        prepararCampeonato(state(), datos());
        conectarServicios();
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), confnosist text(50)"_s +
                                 (masColumnas.isEmpty() ? QString() : u", "_s + masColumnas) +
                                 u")"_s);
    }
    // The listings' folder as users set it, on a drive of the installation;
    // the folder of this machine it names, and how the messages show it.
    inline static const QString kListados = QStringLiteral("C:\\listados\\");
    QString listados() const { return programFolder() + QStringLiteral("/unidades/C/listados"); }
    QString enListados() const {
        return QStringLiteral("C:\\listados (") + QDir::toNativeSeparators(listados()) +
               QStringLiteral(")");
    }
    // The season's settings row with its licence and ring ticks (Qlic, Qani).
    void marcas(const QString& licencias, const QString& anillas) {
        state().dbPal.execute(u"insert into camptos (csega, Qlic, Qani) values ('1', ?, ?)"_s,
                              {licencias, anillas});
        state().rsCamptos = state().dbPal.openRecordset(u"select * from camptos"_s);
    }
    // The configuration's only row: the season's year and a federation.
    void temporada(const QString& ano) {
        state().dbConfig.execute(u"delete from config"_s);
        state().dbConfig.execute(u"insert into config values (?, 'Federación de Prueba')"_s, {ano});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    // A column of the staged print rows, in the order they were staged.
    QStringList staged(const QString& columna) {
        QStringList r;
        db::Reader rd = state().campeonato.dbCampna.read(u"select "_s + columna +
                                                         u" from camptonac order by rowid"_s);
        while (rd.next()) {
            r << rd.text(0);
        }
        return r;
    }
    // The shipped templates of reportes/Comun/<carpeta> copied into the
    // program's folder.
    void copiarPlantillas(const QString& carpeta, std::initializer_list<QString> nombres) {
        const QString destino = programFolder() + u"/reportes/Comun/"_s + carpeta;
        QDir().mkpath(destino);
        for (const QString& n : nombres) {
            ASSERT_TRUE(QFile::copy(testenv::sourceDir() + u"/resources/reportes/Comun/"_s +
                                        carpeta + u'/' + n,
                                    destino + u'/' + n));
        }
    }
};

} // namespace campeonato_test
