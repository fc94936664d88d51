#include "venue/ftp/Class1.h"

#include "platform/ui/ListView.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/ServidorFtp.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

// The venue's FTP client on a window with its status label and list, over a
// loopback server whose folder holds a/b and x.txt of 1536 bytes.
class Class1 : public testenv::ProgramTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(servidor_.carpeta()).mkpath(u"a/b"_s));
        escribir(servidor_.carpeta() + u"/x.txt"_s, QByteArray(1536, 'x'));
        lista_ = new ui::ListView(&ventana_);
        lista_->setColumns({{u"Nombre"_s, 2000}, {u"Tamaño"_s, 1000}, {u"Fecha"_s, 1500}});
        estado_ = new QLabel(u"antes"_s, &ventana_);
        ftp_.Inicializar(&ventana_);
        ftp_.Servidor = servidor_.servidor();
        ftp_.Usuario = u"venue"_s;
        ftp_.PassWord = u"clave"_s;
        ftp_.ListView = lista_;
    }
    void TearDown() override { dialogs().verifyDrained(); }
    QStringList filas() const {
        QStringList r;
        for (int i = 0; i < lista_->rowCount(); ++i) {
            const QTreeWidgetItem* f = lista_->row(i);
            r << f->data(0, Qt::UserRole + 1).toString() + u':' + f->text(0) + u':' + f->text(1);
        }
        return r;
    }
    pruebas::ServidorFtp servidor_{u"venue"_s, u"clave"_s};
    QWidget ventana_;
    ui::ListView* lista_ = nullptr;
    QLabel* estado_ = nullptr;
    colombodromo::Class1 ftp_{dialogs()};
};

TEST_F(Class1, AnEmptySettingIsToldAndNothingIsTried) {
    ftp_.PassWord.clear();
    dialogs()
        .expectMessage(u"No se puede conectar. Verifique el Nombre de usuario,El nombre del "
                       u"Servidor y la contraseña que estén establecidas"_s)
        .icon(ui::Icon::Critical);
    EXPECT_FALSE(ftp_.ConectarFtp(estado_));
    EXPECT_EQ(estado_->text(), u"antes"_s);
    EXPECT_FALSE(ftp_.sesion().conectada());
}

TEST_F(Class1, ABadPasswordSaysSoAndDisconnectingThenFails) {
    ftp_.PassWord = u"mala"_s;
    EXPECT_FALSE(ftp_.ConectarFtp(estado_));
    EXPECT_EQ(estado_->text(), u"Error. Compruebe los datos del servidor Ftp sin son correctos"_s);
    ftp_.Desconectar();
    EXPECT_EQ(estado_->text(), u"Error al desconectar"_s);
}

TEST_F(Class1, ListsAndMovesThroughTheFolders) {
    ASSERT_TRUE(ftp_.ConectarFtp(estado_));
    EXPECT_EQ(estado_->text(), u"Conectado a: "_s + servidor_.servidor());
    EXPECT_EQ(ventana_.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(ftp_.GetDirectorioActual(), u"/"_s);
    ftp_.ListarArchivos();
    EXPECT_EQ(filas(), (QStringList{u"carpeta:../Subir un nivel:"_s, u"carpeta:a:"_s,
                                    u"archivo:x.txt:1,5 Kb"_s}));
    EXPECT_FALSE(lista_->row(2)->text(2).isEmpty());

    ftp_.CambiarDirectorio(u"a"_s);
    EXPECT_EQ(ftp_.GetDirectorioActual(), u"/a"_s);
    ftp_.CambiarDirectorio(u"b"_s);
    EXPECT_EQ(ftp_.GetDirectorioActual(), u"/a/b"_s);
    ftp_.Actualizar();
    EXPECT_EQ(filas(), QStringList{u"carpeta:../Subir un nivel:"_s});
    for (const QString& arriba : {u"/a"_s, u"/"_s, u"/"_s}) {
        ftp_.CambiarDirectorio(u"../Subir un nivel"_s);
        EXPECT_EQ(ftp_.GetDirectorioActual(), arriba);
    }
    ftp_.CambiarDirectorio(u"no-hay"_s);
    EXPECT_EQ(estado_->text(), u"Error al cambiar de directorio"_s);
    ftp_.Desconectar();
    EXPECT_EQ(estado_->text(), u"Desconectado de: "_s + servidor_.servidor());
    EXPECT_FALSE(ftp_.ConectarFtp(estado_)); // one object, one connection
}

TEST_F(Class1, MakesSendsRenamesFetchesAndRemoves) {
    QTemporaryDir local;
    escribir(local.filePath(u"p.html"_s), "<html>\r\n");
    ASSERT_TRUE(ftp_.ConectarFtp(estado_));
    ftp_.GetDirectorioActual();
    ftp_.ListarArchivos();
    ftp_.CrearDirectorio(u"nueva"_s);
    EXPECT_TRUE(QDir(servidor_.carpeta() + u"/nueva"_s).exists());
    EXPECT_EQ(filas().last(), u"carpeta:nueva:"_s);
    EXPECT_EQ(lista_->selectedRow(), lista_->row(lista_->rowCount() - 1));
    ftp_.TipoTransferencia = 2;
    ftp_.SubirArchivo(local.filePath(u"p.html"_s), u"p.html"_s);
    EXPECT_TRUE(QFile::exists(servidor_.carpeta() + u"/p.html"_s));
    lista_->selectRow(lista_->row(1));
    ftp_.RenombrarArchivo(u"p.html"_s, u"q.html"_s);
    EXPECT_EQ(lista_->row(1)->text(0), u"q.html"_s);
    EXPECT_TRUE(QFile::exists(servidor_.carpeta() + u"/q.html"_s));
    ftp_.ObtenerArchivo(u"q.html"_s, local.filePath(u"q.html"_s), true);
    EXPECT_EQ(estado_->text(), u"Archivo descargado correctamente:"_s);
    ftp_.ObtenerArchivo(u"q.html"_s, local.filePath(u"q.html"_s), true);
    EXPECT_EQ(estado_->text(), u"Error al intentar descargar el fichero: q.html"_s);
    ftp_.EliminarArchivo(u"q.html"_s);
    EXPECT_FALSE(QFile::exists(servidor_.carpeta() + u"/q.html"_s));
    ftp_.EliminarDirectorio(u"nueva"_s);
    EXPECT_FALSE(QDir(servidor_.carpeta() + u"/nueva"_s).exists());
    const struct {
        void (colombodromo::Class1::*op)(const QString&);
        QString texto;
    } fallos[] = {
        {&colombodromo::Class1::EliminarArchivo, u"Error. No se pudo eliminar el archivo: zz"_s},
        {&colombodromo::Class1::EliminarDirectorio,
         u"Error. No se pudo eliminar el Directorio: zz"_s},
    };
    for (const auto& f : fallos) {
        (ftp_.*f.op)(u"zz"_s);
        EXPECT_EQ(estado_->text(), f.texto);
    }
    ftp_.SubirArchivo(local.filePath(u"no-hay.html"_s), u"r.html"_s);
    EXPECT_EQ(estado_->text(), u"Error al subir el fichero:r.html"_s);
}

TEST(Class1Tamano, KbToTwoDecimalsFromAllSixtyFourBits) {
    EXPECT_EQ(colombodromo::Class1::textoTamano(1000), u"0,98 Kb"_s);
    EXPECT_EQ(colombodromo::Class1::textoTamano(1536), u"1,5 Kb"_s);
    EXPECT_EQ(colombodromo::Class1::textoTamano(3LL << 30), u"3145728 Kb"_s);
}

} // namespace
