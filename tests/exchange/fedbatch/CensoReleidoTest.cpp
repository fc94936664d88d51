// The census CSV files as the census export writes them, read back by each
// of their readers: every value the season stores arrives as it was written.

#include "exchange/clubimport/ImportarCenso.h"
#include "exchange/clubimport/ImportarClub.h"
#include "exchange/export/CensoFicheros.h"
#include "exchange/export/ClubFichero.h"
#include "exchange/fedimport/ImportarClubes.h"
#include "exchange/fedimport/ImportarSocios.h"
#include "exchange/fedimport/ListadosSocios.h"
#include "exchange/formatos/FilasConcurso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "platform/text/RecordReader.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/fedbatch/LotePrueba.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace loteprueba;

namespace {

class CensoReleido : public Temporada {
protected:
    const exportar::EntornoCenso entorno{
        .confano = u"2025"_s, .version = u"3.1"_s, .megaActivo = false, .regional = {u',', u'/'}};

    // The file the export writes of the members given, on the disk.
    QString exportar(const QStringList& licencias) {
        exportar::PeticionFichero p;
        p.codigo = u"0034"_s;
        p.destino = correo();
        p.marcadas = licencias;
        const exportar::FicheroCenso x = exportar::exportarSocios(pal(), entorno, p, true);
        EXPECT_TRUE(x.rechazo.isEmpty()) << x.rechazo.toStdString();
        text::writeLines(x.ruta, x.lineas);
        return x.ruta;
    }
};

// The member CSV's text fields each with values a member may hold: quote
// marks opening, closing or standing alone, ";" and letters of the code
// page, up to the field's width. The address alone has its ";" written ","
// (the one value the file does not carry as stored).
TEST_F(CensoReleido, TheMemberCsvReadsBackAsWrittenThroughTheBatchAndThePreview) {
    const QStringList campos{u"nombre"_s,     u"apellidos"_s,  u"apellidos2"_s, u"sdni"_s,
                             u"sdomicilio"_s, u"spoblacion"_s, u"sprovincia"_s, u"stelefono"_s,
                             u"snotanden"_s,  u"registro"_s};
    const struct {
        const char16_t* licencia;
        QStringList valores;
        const char16_t* domicilioLeido; // where it is not the one written
    } socios[] = {
        {u"801",
         {u"\"CHATO\" JUAN"_s, u"GARC\u00cdA; L\u00d3PEZ"_s, u"P\u00c9REZ \"EL \u00d1O\u00d1O\""_s,
          u"1234\"678Z"_s, u"\"LA ERA 5"_s, u"VILA;REAL"_s, u"\"CASTELL\u00d3N\""_s, u"964;12345"_s,
          u"LOS \"DOS\"; HERMANOS"_s, u"R\"2024;1"_s},
         nullptr},
        // After a quote the line never closes, the next member is there too.
        {u"802",
         {u"JOS\u00c9; MAR\u00cdA"_s, u"\""_s, u"\"\""_s, u";"_s, u"C/ MAYOR; 3"_s,
          u"\"VILLA\"REAL"_s, u"A\"B\"C"_s, u"\"9\""_s, u"\"\u20ac\" \""_s, u"\"\"\""_s},
         u"C/ MAYOR, 3"},
        // Every field full: a value as wide as its column.
        {u"803",
         {u"\"ABCDEFGHIJKLMNOPQRS"_s, u"ABCDEFGHIJKLMNOPQRS\""_s,
          u"\u00d1;\u00d1;\u00d1;\u00d1;"
          u"\u00d1;\u00d1;\u00d1;\u00d1;"
          u"\u00d1;\u00d1;"_s,
          u"\"123456789"_s, u"\"DOMICILIO\" DE TREINTA LETRAS!"_s,
          u"POBLACI\u00d3N;DE;TREINTA;LETRAS;"_s, u"\"PROVINCIA\"QUIN"_s, u"123456789"_s,
          u"TANDEM \"DE\"; TREINTA LETRAS.."_s, u"\"REGISTRO\";QUIN"_s},
         nullptr},
    };
    QStringList licencias;
    for (const auto& s : socios) {
        const QString lic = QString::fromUtf16(s.licencia);
        licencias << lic;
        socio(lic, u"0034"_s, u"2"_s);
        for (qsizetype c = 0; c < campos.size(); ++c) {
            ASSERT_LE(s.valores[c].size(),
                      formatos::ficheroSociosCsv()
                          .field(formatos::ficheroSociosCsv().indexOf(campos[c]))
                          .width)
                << campos[c].toStdString();
            pal().execute(u"update socios set %1 = ? where slicencia = ?"_s.arg(campos[c]),
                          {s.valores[c], lic});
        }
    }
    const QString ruta = exportar(licencias);
    // What each member's fields are read as: as stored, but the address.
    const auto leidos = [&](const auto& s) {
        QStringList v = s.valores;
        if (s.domicilioLeido)
            v[campos.indexOf(u"sdomicilio"_s)] = QString::fromUtf16(s.domicilioLeido);
        return v;
    };

    // The preview lists licence, names and telephone as the file holds them.
    const importacion::LecturaCsv vista = importacion::abrirSociosCsv(ruta, 7);
    ASSERT_FALSE(vista.error) << vista.error->mensaje.toStdString();
    EXPECT_TRUE(vista.avisos.isEmpty()) << vista.avisos.join(u'\n').toStdString();
    ASSERT_EQ(vista.filas->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const QStringList v = leidos(socios[i]);
        EXPECT_EQ(vista.filas->fila(i).mid(0, 5),
                  (QStringList{QString::fromUtf16(socios[i].licencia), v[0], v[1], v[2], v[7]}))
            << i;
    }

    // The batch stores every field as the file holds it, each member anew.
    pal().execute(u"delete from socios"_s);
    const fedbatch::ResultadoLote r = fedbatch::ImportarSociosCsv(pal(), o, ruta);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join(u'\n').toStdString();
    EXPECT_EQ(r.grabadas, 3);
    for (const auto& s : socios) {
        const QString lic = QString::fromUtf16(s.licencia);
        QStringList guardados;
        db::Reader rd = pal().read(
            u"select "_s + campos.join(u", "_s) + u" from socios where slicencia = ?"_s, {lic});
        ASSERT_TRUE(rd.next()) << lic.toStdString();
        for (int c = 0; c < rd.fieldCount(); ++c)
            guardados << rd.text(c).trimmed();
        EXPECT_EQ(guardados, leidos(s)) << lic.toStdString();
    }
}

// A member whose name holds letters CP1252 lacks arrives with the nearest
// ones it holds, the export naming him; the file is read whole.
TEST_F(CensoReleido, AMemberCsvNameOutsideTheCodePageArrivesWithTheNearestLetters) {
    socio(u"801"_s, u"0034"_s, u"2"_s);
    socio(u"802"_s, u"0034"_s, u"2"_s);
    pal().execute(u"update socios set nombre = 'ȘTEFAN', apellidos = 'ŁUKASZ' "
                  "where slicencia = '801'"_s);
    pal().execute(u"update socios set nombre = 'ANA' where slicencia = '802'"_s);
    exportar::PeticionFichero p;
    p.codigo = u"0034"_s;
    p.destino = correo();
    p.marcadas = {u"801"_s, u"802"_s};
    const exportar::FicheroCenso x = exportar::exportarSocios(pal(), entorno, p, true);
    EXPECT_EQ(x.recortes, (QStringList{u"Letras cambiadas en socio 801, campo nombre: "
                                       u"\"ȘTEFAN\" escrito \"STEFAN\""_s,
                                       u"Letras cambiadas en socio 801, campo apellidos: "
                                       u"\"ŁUKASZ\" escrito \"LUKASZ\""_s}));
    text::writeLines(x.ruta, x.lineas);

    pal().execute(u"delete from socios"_s);
    const fedbatch::ResultadoLote r = fedbatch::ImportarSociosCsv(pal(), o, x.ruta);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(r.grabadas, 2);
    db::Reader rd = pal().read(u"select nombre, apellidos from socios where slicencia = '801'"_s);
    ASSERT_TRUE(rd.next());
    EXPECT_EQ(rd.text(0).trimmed(), u"STEFAN"_s);
    EXPECT_EQ(rd.text(1).trimmed(), u"LUKASZ"_s);
}

// Members named as secretaries type them, their CP1252 accents happening to
// form UTF-8 ("É…" would read the phonetic "Ʌ"), in the member CSV as a
// spreadsheet saves it again in CP1252, every cell without the blanks our
// writer fills it with: the preview and the batch read each name as typed.
TEST_F(CensoReleido, ASpreadsheetsCp1252ResaveOfTheMemberCsvReadsAsTyped) {
    const QStringList nombres{u"JOSÉ…"_s, u"NOÉ…"_s, u"C/ Ó\u00a0105"_s, u"AGÜ· GIL"_s,
                              u"FRANÇ…"_s};
    QStringList licencias;
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        const QString lic = QString::number(801 + i);
        licencias << lic;
        socio(lic, u"0034"_s, u"2"_s);
        pal().execute(u"update socios set nombre = ?, apellidos = ? where slicencia = ?"_s,
                      {nombres[i], u"GARCIA LOPEZ"_s, lic});
    }
    const QString ruta = exportar(licencias);
    QStringList hoja;
    for (const QString& l : text::readLines(ruta)) {
        QStringList celdas;
        for (const QString& c : text::splitCsv(l))
            celdas << text::csvCell(c.trimmed());
        hoja << celdas.join(u';');
    }
    text::writeLines(ruta, hoja);

    const importacion::LecturaCsv vista = importacion::abrirSociosCsv(ruta, 7);
    ASSERT_FALSE(vista.error) << vista.error->mensaje.toStdString();
    ASSERT_EQ(vista.filas->rowCount(), nombres.size());
    for (int i = 0; i < nombres.size(); ++i)
        EXPECT_EQ(vista.filas->fila(i).value(1), nombres[i]) << i;

    pal().execute(u"delete from socios"_s);
    const fedbatch::ResultadoLote r = fedbatch::ImportarSociosCsv(pal(), o, ruta);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(r.grabadas, nombres.size());
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        db::Reader rd = pal().read(u"select nombre, apellidos from socios where slicencia = ?"_s,
                                   {licencias[i]});
        ASSERT_TRUE(rd.next());
        EXPECT_EQ(rd.text(0).trimmed(), nombres[i]);
        EXPECT_EQ(rd.text(1).trimmed(), u"GARCIA LOPEZ"_s);
    }
}

// The pigeon census file and its CSV form, their colours and the owners'
// names and clubs with quote marks and ";", a club code of one character
// among those of four: read back by the batch, the club's import and the
// club's preview as they were stored.
TEST_F(CensoReleido, ThePigeonCensusReadsBackAsWrittenThroughEachReader) {
    pal().execute(u"insert into club (ccodigo, ntipo, czona) values ('7', 'Normal', '2')"_s);
    socio(u"900"_s, u"7"_s, u"2"_s);
    pal().execute(u"update socios set snombre = ? where slicencia = '735'"_s,
                  {u"\"CHATO\" JUAN; \"EL DE LA ERA"_s});
    pal().execute(u"update socios set snombre = ? where slicencia = '900'"_s,
                  {u"\"\u00d1O\u00d1O\"; \u20ac"_s});
    const struct {
        const char16_t *anilla, *socio, *color;
    } palomas[] = {
        {u"24-1001", u"735", u"\"AZUL"},
        {u"24-1002", u"735", u"AZUL \"CLARO\""},
        {u"24-1003", u"900", u"ROJO;BLANCO"},
        {u"24-1004", u"900", u"\""},
        {u"24-1005", u"735", u"\"GRIS\";\"PINTO\""},
    };
    // The season's pigeons, as they are before each export.
    const auto sembrar = [&] {
        pal().execute(u"delete from paloma"_s);
        for (const auto& p : palomas)
            pal().execute(
                u"insert into paloma (panilla, pais, psocio, pclub, psexo, pcolor) "
                u"select ?, 'ESP', slicencia, sclub, 'M', ? from socios where slicencia = ?"_s,
                {QString::fromUtf16(p.anilla), QString::fromUtf16(p.color),
                 QString::fromUtf16(p.socio)});
    };
    sembrar();
    // The sex goes through each import's rule of its own ("M", "Macho").
    const QString columnas = u"trim(pcolor), trim(psocio), trim(pclub), trim(pais)"_s;
    const QStringList antes = lista(u"select "_s + columnas + u" from paloma order by pcolor"_s);
    const QStringList esperadas = [&] {
        QStringList r = lista(u"select p.psocio, p.panilla, s.snombre, s.sclub, p.psexo, "
                              u"p.pcolor, p.pais from paloma p join socios s on "
                              u"s.slicencia = p.psocio"_s);
        r.sort();
        return r;
    }();
    for (const bool csv : {true, false}) {
        SCOPED_TRACE(csv ? "CSV" : "columnas fijas");
        sembrar();
        exportar::PeticionFichero p;
        p.codigo = csv ? QString() : u"T"_s;
        p.destino = correo();
        const exportar::FicheroCenso x = exportar::exportarCensoPalomas(pal(), entorno, p, csv);
        ASSERT_TRUE(x.rechazo.isEmpty()) << x.rechazo.toStdString();
        text::writeLines(x.ruta, x.lineas);

        // The club's preview: licence, ring, owner's name, club, sex, colour,
        // country, each form's list in its own order.
        const clubimport::Vista v = csv ? clubimport::abrirPalomasCsv(x.ruta)
                                        : clubimport::abrirPalomas(x.ruta, entorno.version);
        ASSERT_TRUE(v.avisos.isEmpty()) << v.avisos.join(u'\n').toStdString();
        ASSERT_TRUE(v.modelo);
        const QList<int> orden =
            csv ? QList<int>{1, 2, 3, 4, 5, 6, 7} : QList<int>{2, 1, 3, 4, 5, 6, 7};
        QStringList vistas;
        for (int i = 0; i < v.modelo->rowCount(); ++i) {
            const QStringList f = v.modelo->fila(i);
            QStringList celdas;
            for (const int c : orden)
                celdas << f.value(c);
            vistas << celdas.join(u'|');
        }
        vistas.sort();
        EXPECT_EQ(vistas, esperadas);

        // The batch and the club's import store each pigeon as it was.
        pal().execute(u"delete from paloma"_s);
        const fedbatch::ResultadoLote lote = csv ? fedbatch::ImportarPalomasCsv(pal(), x.ruta)
                                                 : fedbatch::ImportarPalomasTir(pal(), x.ruta);
        ASSERT_TRUE(lote.ok()) << lote.rechazo.toStdString();
        EXPECT_TRUE(lote.avisos.isEmpty()) << lote.avisos.join(u'\n').toStdString();
        EXPECT_EQ(lista(u"select "_s + columnas + u" from paloma order by pcolor"_s), antes);
        pal().execute(u"delete from paloma"_s);
        clubimport::OpcionesCenso oc;
        oc.nombre = QFileInfo(x.ruta).fileName();
        oc.confano = 2025;
        oc.version = entorno.version;
        const clubimport::ResultadoCenso club = clubimport::importarPalomas(pal(), x.ruta, oc, {});
        ASSERT_TRUE(club.ok()) << club.rechazo.toStdString();
        EXPECT_TRUE(club.avisos.isEmpty()) << club.avisos.join(u'\n').toStdString();
        EXPECT_EQ(lista(u"select "_s + columnas + u" from paloma order by pcolor"_s), antes);
    }
}

// The member census file of fixed columns, its texts with quote marks and
// ";": read back as stored by the club's import and the federation's.
TEST_F(CensoReleido, TheMemberCensusFileReadsBackAsWrittenThroughEachReader) {
    const QStringList campos{u"snombre"_s,    u"sdomicilio"_s, u"spoblacion"_s, u"sprovincia"_s,
                             u"stelefono"_s,  u"snotanden"_s,  u"nombre"_s,     u"apellidos"_s,
                             u"apellidos2"_s, u"registro"_s,   u"sdni"_s};
    const QStringList valores{u"\"CHATO\" JUAN; GARC\u00cdA"_s,
                              u"\"LA ERA 5"_s,
                              u"VILA;REAL"_s,
                              u"\"CASTELL\u00d3N\""_s,
                              u"964;12345"_s,
                              u"LOS \"DOS\"; HERMANOS"_s,
                              u"\"CHATO\""_s,
                              u"GARC\u00cdA; L\u00d3PEZ"_s,
                              u"\""_s,
                              u"R\"2024;1"_s,
                              u"1234\"678Z"_s};
    QStringList asignar;
    for (const QString& c : campos)
        asignar << c + u" = ?"_s;
    QVariantList v;
    for (const QString& t : valores)
        v << t;
    pal().execute(u"update socios set "_s + asignar.join(u", "_s) + u" where slicencia = '735'"_s,
                  v);
    exportar::PeticionFichero p;
    p.codigo = u"0034"_s;
    p.destino = correo();
    p.marcadas = {u"735"_s};
    const exportar::FicheroCenso x = exportar::exportarSocios(pal(), entorno, p, false);
    ASSERT_TRUE(x.rechazo.isEmpty()) << x.rechazo.toStdString();
    text::writeLines(x.ruta, x.lineas);
    QStringList trims;
    for (const QString& c : campos)
        trims << u"trim("_s + c + u')';
    const QString fila =
        u"select "_s + trims.join(u", "_s) + u" from socios where slicencia = '735'"_s;
    const QString antes = uno(fila);
    const auto vaciar = [&] {
        pal().execute(u"update socios set "_s + asignar.join(u", "_s).replace(u"?"_s, u"''"_s) +
                      u" where slicencia = '735'"_s);
    };

    vaciar();
    clubimport::OpcionesCenso oc;
    oc.nombre = QFileInfo(x.ruta).fileName();
    oc.confano = 2025;
    oc.version = entorno.version;
    const clubimport::ResultadoCenso club = clubimport::importarSocios(pal(), x.ruta, oc, {});
    ASSERT_TRUE(club.ok()) << club.rechazo.toStdString();
    EXPECT_EQ(uno(fila), antes);

    vaciar();
    const importacion::ResultadoSocios fed =
        fedimport::ImportarSocios::run(pal(), x.ruta, {core::Instalacion::Federacion});
    ASSERT_TRUE(fed.ok()) << fed.rechazo.toStdString();
    EXPECT_EQ(uno(fila), antes);
}

// The club file, its texts with quote marks and ";": read back as stored by
// the club's import, the federation's window and its batch.
TEST_F(CensoReleido, TheClubFileReadsBackAsWrittenThroughEachReader) {
    const QStringList campos{u"cnombre"_s, u"ccalle"_s,  u"cpoblacion"_s, u"cprovincia"_s,
                             u"cobser"_s,  u"ccorreo"_s, u"cnombrea"_s,   u"ctelefono"_s};
    const QStringList valores{u"\"LA PALOMA\" DE SORIA; C.D."_s,
                              u"\"LA ERA 5"_s,
                              u"VILA;REAL"_s,
                              u"\"CASTELL\u00d3N\""_s,
                              u"A \"B\"; C \u20ac"_s,
                              u"a;b@c.es"_s,
                              u"\"PALOMA\";SORIA"_s,
                              u"\"9;12345"_s};
    QStringList asignar, trims;
    for (const QString& c : campos) {
        asignar << c + u" = ?"_s;
        trims << u"trim("_s + c + u')';
    }
    QVariantList v;
    for (const QString& t : valores)
        v << t;
    pal().execute(u"update club set "_s + asignar.join(u", "_s) + u" where ccodigo = '0034'"_s, v);
    const exportar::FicheroCenso x =
        exportar::exportarClubes(pal(), entorno, {u"0034"_s, correo(), false});
    ASSERT_TRUE(x.rechazo.isEmpty()) << x.rechazo.toStdString();
    text::writeLines(x.ruta, x.lineas);
    const QString fila =
        u"select "_s + trims.join(u", "_s) + u" from club where ccodigo = '0034'"_s;
    const QString antes = uno(fila);
    ASSERT_EQ(antes, valores.join(u'|'));
    // Each import adds the clubs the season lacks.
    const auto sinClub = [&] { pal().execute(u"delete from club where ccodigo = '0034'"_s); };

    sinClub();
    clubimport::OpcionesCenso oc;
    oc.nombre = QFileInfo(x.ruta).fileName();
    oc.confano = 2025;
    oc.version = entorno.version;
    const clubimport::ResultadoCenso club = clubimport::importarClubes(pal(), x.ruta, oc, {});
    ASSERT_TRUE(club.ok()) << club.rechazo.toStdString();
    EXPECT_EQ(uno(fila), antes);

    sinClub();
    const importacion::ResultadoSocios fed =
        fedimport::ImportarClubes::run(pal(), x.ruta, {.ano = 2025});
    ASSERT_TRUE(fed.ok()) << fed.rechazo.toStdString();
    EXPECT_EQ(uno(fila), antes);

    sinClub();
    const fedbatch::ResultadoLote lote = fedbatch::ImportarClubes(pal(), x.ruta, 2025);
    ASSERT_TRUE(lote.ok()) << lote.rechazo.toStdString();
    EXPECT_EQ(uno(fila), antes);
}

// The loft registry file: a register number with quote marks and ";"
// stored into its member as written by the club's store and the
// federation's.
TEST_F(CensoReleido, TheLoftRegistryReadsBackAsWrittenThroughEachStore) {
    const QString registro = u"\"R-24\";7 \u00d1"_s;
    pal().execute(u"update socios set registro = ? where slicencia = '735'"_s, {registro});
    const exportar::FicheroCenso x = exportar::exportarRegistro(
        pal(), entorno, {u"0034"_s, correo(), u"\"CR\";1"_s, {u"735"_s}});
    ASSERT_TRUE(x.rechazo.isEmpty()) << x.rechazo.toStdString();
    text::writeLines(x.ruta, x.lineas);
    const QString fila = u"select trim(registro) from socios where slicencia = '735'"_s;

    pal().execute(u"update socios set registro = ''"_s);
    const clubimport::Vista v = clubimport::abrirRegistros(x.ruta);
    ASSERT_TRUE(v.modelo);
    const clubimport::Grabacion club = clubimport::grabarRegistros(pal(), *v.modelo);
    ASSERT_TRUE(club.error.isEmpty()) << club.error.toStdString();
    EXPECT_EQ(uno(fila), registro);

    pal().execute(u"update socios set registro = ''"_s);
    const fedimport::PreviaRegistros previa = fedimport::abrirFicheroRegistros(x.ruta);
    ASSERT_FALSE(previa.error);
    ASSERT_TRUE(previa.filas);
    const fedimport::ResultadoGrabar fed = fedimport::grabarRegistros(pal(), *previa.filas);
    ASSERT_TRUE(fed.ok()) << fed.error.toStdString();
    EXPECT_EQ(uno(fila), registro);
}

// The tandem file: a tandem's name with quote marks and ";" stored into its
// member as written by the club's import, its one reader.
TEST_F(CensoReleido, TheTandemFileReadsBackAsWrittenThroughEachReader) {
    const QString nombre = u"\"LOS DOS\"; HNOS. \u00d1O\u00d1O \""_s;
    pal().execute(u"update socios set standen = 'Si', snotanden = ? where slicencia = '735'"_s,
                  {nombre});
    exportar::PeticionFichero p;
    p.codigo = u"0034"_s;
    p.destino = correo();
    const exportar::FicheroCenso x = exportar::exportarTanden(pal(), entorno, p);
    ASSERT_TRUE(x.rechazo.isEmpty()) << x.rechazo.toStdString();
    text::writeLines(x.ruta, x.lineas);
    const QString fila = u"select trim(snotanden) from socios where slicencia = '735'"_s;

    pal().execute(u"update socios set snotanden = ''"_s);
    clubimport::OpcionesCenso oc;
    oc.nombre = QFileInfo(x.ruta).fileName();
    oc.confano = 2025;
    oc.version = entorno.version;
    const clubimport::ResultadoCenso club = clubimport::importarTanden(pal(), x.ruta, oc, {});
    ASSERT_TRUE(club.ok()) << club.rechazo.toStdString();
    EXPECT_EQ(uno(fila), nombre);
}

} // namespace
