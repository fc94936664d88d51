#include "exchange/fedimport/IdatosTirF.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/formatos/Secciones.h"

#include "platform/db/Database.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;
using fedimport::IdatosTirF;
using testenv::findControl;
using namespace ficherosprueba;

namespace {

// The window's listings and stores over a federation season with a normal
// club 0034 and the members 47 and 48.
class IdatosTirFListadosTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().TipoInstalacion = core::Instalacion::Federacion;
        state().SeparadorFecha = u"/"_s;
        auto& pal = state().dbPal;
        pal.execute(u"create table configimp (confcoma bit, ZcZs text(1), letral text(1), "
                    u"confano text(4))"_s);
        pal.execute(u"insert into configimp values (1, 'N', 'N', '2024')"_s);
        state().rsConfig = pal.openRecordset(u"select * from configimp"_s);
        pal.execute(u"insert into club (ccodigo, cnombre, cnombrea, ntipo) values "
                    u"('0034', 'NORTE', 'NORTE', 'Normal')"_s);
        pal.execute(u"insert into socios (slicencia, sclub, registro) values ('47', '0034', "
                    u"'R-0'), ('48', '0034', 'R-0')"_s);
        pal.execute(u"insert into paloma (panilla, psocio, pclub) values ('24-555', '4455', "
                    u"'0034')"_s);
        w_ = std::make_unique<IdatosTirF>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    void pulsar(const QString& nombre) {
        c<QPushButton>(nombre)->click();
        QCoreApplication::processEvents();
    }
    QString ruta(const QString& nombre) { return datos() + nombre; }
    void ver(const QString& nombre) {
        dialogs().expectOpenFile(u"Abrir"_s, ruta(nombre));
        pulsar(u"Command7"_s);
        w_->List1_DblClick();
        QCoreApplication::processEvents();
    }
    void opcion(const QString& nombre) {
        c<QRadioButton>(nombre)->setChecked(true);
        pulsar(u"Command1"_s);
    }
    ui::ListView* lista() { return c<ui::ListView>(u"ListView1"_s); }
    // The rows on view: a listing of a file's rows is in a list of its own, read
    // from the file as they are shown.
    QTreeView* filasFichero() { return c<QTreeView>(u"ListaFilas"_s); }
    QWidget* enVista() {
        return filasFichero()->isHidden() ? static_cast<QWidget*>(lista()) : filasFichero();
    }
    int filas() {
        return filasFichero()->isHidden() ? lista()->rowCount()
                                          : filasFichero()->model()->rowCount();
    }
    QStringList fila(int i) {
        if (filasFichero()->isHidden())
            return lista()->rowTexts()[i];
        QStringList r;
        const QAbstractItemModel* m = filasFichero()->model();
        for (int k = 0; k < m->columnCount(); ++k)
            r << m->index(i, k).data().toString();
        return r;
    }
    QStringList titulos() {
        QStringList r;
        for (int i = 0; i < lista()->columnCount(); ++i)
            r << lista()->headerItem()->text(i);
        return r;
    }
    bool grabarActivo() { return c<QPushButton>(u"Command4"_s)->isEnabled(); }
    QString texto1() { return c(u"Text1"_s)->text(); }
    QString campo(const QString& tabla, const QString& clave, const QString& valor,
                  const QString& campo) {
        db::Reader r = state().dbPal.read(
            u"select %1 from %2 where %3 = ?"_s.arg(campo, tabla, clave), {valor});
        return r.next() ? r.text(0) : u"<none>"_s;
    }
    // "Grabar" answered No, then Yes, and the notice of what was passed over.
    void grabar(const QString& pregunta, const QString& aviso = {}) {
        dialogs().expectMessage(pregunta, ui::Answer::No).title(u"Aviso"_s);
        pulsar(u"Command4"_s);
        EXPECT_TRUE(texto1().isEmpty());
        EXPECT_TRUE(grabarActivo());
        dialogs().expectMessage(pregunta, ui::Answer::Yes).title(u"Aviso"_s);
        if (!aviso.isEmpty())
            dialogs().expectMessage(aviso);
        pulsar(u"Command4"_s);
    }
    void despuesDeGrabar(const QString& estado) {
        EXPECT_EQ(texto1(), estado);
        EXPECT_FALSE(grabarActivo());
        EXPECT_EQ(QApplication::focusWidget(), enVista());
    }
    static QString socio(const QString& licencia,
                         std::initializer_list<std::pair<int, QString>> mas) {
        QString l = enColumnas({{1, licencia}, {11, u"PEREZ"_s}, {41, u"0034"_s}}, 475);
        for (const auto& [col, t] : mas)
            l.replace(col - 1, t.size(), t);
        return l;
    }
    std::unique_ptr<IdatosTirF> w_;
};

TEST_F(IdatosTirFListadosTest, CoordinatesAreListedThenStoredAfterTheQuestion) {
    escribir(ruta(u"SOCIOS260034.TIR"_s),
             {formatos::cabeceraDe(formatos::ClaseCenso::Socios),
              socio(u"A47"_s, {{145, u"4398761.25"_s}, {155, u"512345.5"_s}, {165, u"30"_s}}),
              socio(u"48"_s, {{155, u"512345.5"_s}})});
    ver(u"SOCIOS260034.TIR"_s);
    opcion(u"Option1"_s);
    EXPECT_EQ(titulos(), (QStringList{u"N\u00ba"_s, u"Licen"_s, u"Nombre"_s, u"Club"_s,
                                      u"Ordenada"_s, u"Abscisa"_s, u"Huso"_s, u"2\u00baSocio"_s}));
    ASSERT_EQ(filas(), 2);
    // "Sustituir Punto por Coma" ticked: a comma shown.
    EXPECT_EQ(fila(0).mid(1, 5), (QStringList{u"47"_s, u"PEREZ" + QString(25, u' '), u"NORTE"_s,
                                              u"4398761,25"_s, u"512345,5  "_s}));
    EXPECT_EQ(texto1(), u"Proceso Terminado"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command2"_s)->isEnabled());
    EXPECT_FALSE(c<QWidget>(u"Frame1"_s)->isVisible());
    EXPECT_TRUE(grabarActivo());
    EXPECT_EQ(QApplication::focusWidget(), enVista());
    // The ticked box changes only the text shown.
    c<QCheckBox>(u"Check1"_s)->setChecked(false);
    grabar(u"\u00bfDeseas Grabar las Coordenatas a los Socios?"_s,
           u"No se ha guardado:\nFila 2, licencia 48: la ordenada o la abscisa no es un "
           u"n\u00famero"_s);
    despuesDeGrabar(u"1 Socios"_s);
    db::Reader r = state().dbPal.read(u"select sordenada, sabcisa, shuso from socios where "
                                      u"slicencia = '47'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(0).toDouble(), 4398761.25);
    EXPECT_EQ(r.value(1).toDouble(), 512345.5);
    EXPECT_EQ(r.text(2), u"30"_s);
    EXPECT_EQ(filas(), 2);
}

// The member import and the member updates (club and birth date, clock,
// zones) end naming the lines shorter than their record; a file of whole
// lines ends on "Proceso Terminado" alone.
TEST_F(IdatosTirFListadosTest, TheMemberImportsCountTheTrimmedLinesInTheirClosingWords) {
    for (const QString& boton : {u"Option2"_s, u"Option3"_s, u"Option4"_s, u"Option16"_s}) {
        for (const int cortas : {0, 1, 2}) {
            SCOPED_TRACE(boton.toStdString() + " " + std::to_string(cortas));
            QStringList lineas{formatos::cabeceraDe(formatos::ClaseCenso::Socios)};
            for (const QString& licencia : {u"47"_s, u"48"_s, u"49"_s})
                lineas << socio(licencia, {{412, u" 7"_s}});
            for (int i = 1; i <= cortas; ++i)
                lineas[i] = lineas[i].left(420);
            escribir(ruta(u"SOCIOS260034.TIR"_s), lineas);
            ver(u"SOCIOS260034.TIR"_s);
            opcion(boton);
            EXPECT_EQ(texto1(), u"Proceso Terminado"_s + formatos::lineasCortas(cortas));
            if (boton == u"Option2"_s || boton == u"Option16"_s) {
                EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, u"48"_s, u"grupon"_s), u"7"_s);
            }
        }
    }
}

TEST_F(IdatosTirFListadosTest, AFileThatCannotBeReadIsNamedOnceAndTheOptionsWait) {
    ver(u"SOCIOS260099.TIR"_s);
    const QString error =
        formatos::leerCenso(ruta(u"SOCIOS260099.TIR"_s), formatos::ClaseCenso::Socios).rechazo;
    ASSERT_TRUE(error.contains(QDir::toNativeSeparators(ruta(u"SOCIOS260099.TIR"_s))));
    dialogs().expectMessage(error).title(u"Aviso"_s);
    opcion(u"Option8"_s);
    EXPECT_TRUE(c<QWidget>(u"Frame1"_s)->isVisible());
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_FALSE(grabarActivo());
}

TEST_F(IdatosTirFListadosTest, TandemsAreListedAndStoredByGrabar) {
    escribir(ruta(u"SOCIOS260034.TIR"_s),
             {formatos::cabeceraDe(formatos::ClaseCenso::Socios),
              socio(u"A47"_s, {{226, u"LOS DOS"_s}, {258, u"B-12"_s}, {268, u"S"_s}})});
    ver(u"SOCIOS260034.TIR"_s);
    opcion(u"Option8"_s);
    ASSERT_EQ(titulos().size(), 9);
    EXPECT_EQ(titulos().value(4), u"NClub"_s);
    ASSERT_EQ(filas(), 1);
    EXPECT_EQ(fila(0).value(4), u"NORTE"_s);
    grabar(u"\u00bfDeseas Grabar los Tanden?"_s);
    despuesDeGrabar(u"1 Socios"_s);
    EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, u"47"_s, u"slitanden"_s), u"12"_s);
    EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, u"47"_s, u"snotanden"_s), u"LOS DOS"_s);
}

TEST_F(IdatosTirFListadosTest, ARegistryFileIsListedOnItsPreviewAndStoredByGrabar) {
    const auto linea = [](const QString& licencia, const QString& registro) {
        return enColumnas({{1, licencia}, {11, u"PEREZ"_s}, {41, u"0034"_s}, {126, registro}}, 190);
    };
    // A caption alone: nothing to store.
    escribir(ruta(u"Registro260034.TIR"_s), {formatos::cabeceraDe(formatos::ClaseCenso::Registro)});
    ver(u"Registro260034.TIR"_s);
    EXPECT_EQ(texto1(), u"Proceso Terminado"_s);
    EXPECT_EQ(titulos().size(), 12);
    EXPECT_FALSE(grabarActivo());
    // An empty list asks nothing.
    c<QPushButton>(u"Command4"_s)->setEnabled(true);
    pulsar(u"Command4"_s);
    EXPECT_TRUE(texto1().isEmpty());

    escribir(ruta(u"Registro260034.TIR"_s),
             {formatos::cabeceraDe(formatos::ClaseCenso::Registro), linea(u" 47 "_s, u"R-47"_s),
              linea(u"99"_s, u"R-99"_s)});
    ver(u"Registro260034.TIR"_s);
    ASSERT_EQ(filas(), 2);
    EXPECT_TRUE(grabarActivo());
    grabar(u"\u00bfDeseas Grabar los Registros a los Socios?"_s);
    despuesDeGrabar(u"1 Socios"_s);
    EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, u"47"_s, u"registro"_s), u"R-47"_s);
}

TEST_F(IdatosTirFListadosTest, PigeonsAreListedWithTheirCountsAndStoredAsNew) {
    const auto censo = [](const QString& anilla, const QString& licencia) {
        return enColumnas({{1, anilla},
                           {13, licencia},
                           {23, u"PEREZ"_s},
                           {53, u"0099"_s},
                           {57, u"1"_s},
                           {110, u"es"_s}},
                          176);
    };
    escribir(ruta(u"PALOMAS260034.TIR"_s),
             {formatos::cabeceraDe(formatos::ClaseCenso::Palomas), censo(u"24-987"_s, u"A47"_s),
              censo(u"24-555"_s, u"47"_s), censo(u"23-1"_s, u"47"_s)});
    ver(u"PALOMAS260034.TIR"_s);
    c(u"Text7"_s)->setText(u"0034"_s);
    c<QRadioButton>(u"Option18"_s)->setChecked(true);
    pulsar(u"Command8"_s);
    ASSERT_EQ(filas(), 2);
    EXPECT_EQ(c<QLabel>(u"Label3"_s)->text(), u"Palomas : 2"_s);
    EXPECT_EQ(c<QLabel>(u"Label7"_s)->text(), u"Palomas Rep  : 1"_s);
    EXPECT_TRUE(c<QLabel>(u"Label7"_s)->isVisible());
    EXPECT_EQ(fila(0).value(4), u"0034"_s);
    grabar(u"\u00bfDeseas Grabar las Palomas?"_s);
    despuesDeGrabar(u"1 Palomas"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-987"_s, u"psocio"_s), u"47"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-987"_s, u"psexo"_s), u"Hembra"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-987"_s, u"pfechanac"_s), u"__/__/__"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-555"_s, u"psocio"_s), u"4455"_s);
    // A file without pigeons.
    escribir(ruta(u"PALOMAS260034.TIR"_s), {formatos::cabeceraDe(formatos::ClaseCenso::Palomas)});
    pulsar(u"Command8"_s);
    EXPECT_EQ(c<QLabel>(u"Label3"_s)->text(), u"Palomas : 0"_s);
    EXPECT_FALSE(grabarActivo());
}

TEST_F(IdatosTirFListadosTest, PonerLicRegListsAMemberFilesEntryAsPigeonsThatGrabarStores) {
    state().dbPal.execute(u"insert into socios (slicencia, sclub) values ('R12', '0034')"_s);
    escribir(ruta(u"SOCIOS260034.TIR"_s), {QString(140, u'-'), enColumnas({{1, u"24-987"_s},
                                                                           {13, u"00047"_s},
                                                                           {18, u"PEREZ"_s},
                                                                           {48, u"0012"_s},
                                                                           {52, u"Macho"_s},
                                                                           {105, u"E"_s},
                                                                           {129, u"R12"_s}},
                                                                          150)});
    ver(u"SOCIOS260034.TIR"_s);
    pulsar(u"Command3"_s);
    pulsar(u"Command10"_s);
    ASSERT_EQ(titulos().size(), 14);
    ASSERT_EQ(filas(), 1);
    EXPECT_EQ(fila(0).mid(1, 2), (QStringList{u"24-987"_s, u"R12"_s}));
    EXPECT_EQ(fila(0).value(7), u"ESP"_s);
    grabar(u"\u00bfDeseas Grabar las Palomas?"_s);
    despuesDeGrabar(u"1 Palomas"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-987"_s, u"psocio"_s), u"R12"_s);
}

} // namespace
