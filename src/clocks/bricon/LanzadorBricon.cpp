#include "clocks/bricon/LanzadorBricon.h"

#include "platform/fs/Files.h"
#include "platform/fs/WholeFile.h"
#include "platform/sys/ProcessLauncher.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// "#", the text padded to 71 characters, "#", after "echo" and three blanks.
QString recuadro(const QString& texto) {
    return u"echo   #"_s + texto.leftJustified(71, u' ', true) + u'#';
}

} // namespace

std::optional<int> puertoBricon(const QString& texto) {
    bool ok = false;
    const int p = texto.trimmed().toInt(&ok);
    if (!ok || p < 1 || p > 16) {
        return std::nullopt;
    }
    return p;
}

QByteArray loteBricon(int puerto) {
    const QString borde = u"echo   "_s + QString(73, u'#');
    const QString vacio = recuadro(QString());
    const QStringList lineas{u"Cls"_s,
                             u"@echo off"_s,
                             u"echo   SIGA LAS INSTRUCIONES"_s,
                             QString(),
                             borde,
                             vacio,
                             recuadro(u" 1 Conecte ahora el reloj"_s),
                             recuadro(u" 2 Espere a que se lea y , salgase del Programa"_s),
                             vacio,
                             borde,
                             QString(),
                             u"cd \"C:\\\""_s,
                             u"RS485.exe "_s + QString::number(puerto)};
    QByteArray b;
    for (const QString& l : lineas) {
        b += l.toLatin1() + "\r\n";
    }
    return b;
}

std::optional<QString> crearBriconBat(const fs::Files& files, int puerto) {
    QString why;
    if (!fs::writeWhole(files.resolve(kLoteBricon), loteBricon(puerto), &why)) {
        return why;
    }
    return std::nullopt;
}

QString subcarpetaBricon(const QDate& dia) {
    return QString::number(dia.day()) + u'_' + QString::number(dia.month()) + u'_' +
           QString::number(dia.year() % 100);
}

QHash<QString, QDateTime> archivosClk(const QString& carpeta) {
    QHash<QString, QDateTime> r;
    if (carpeta.isEmpty()) {
        return r;
    }
    const QDir d(carpeta);
    for (const QFileInfo& i : d.entryInfoList(QDir::Files)) {
        if (i.suffix().compare(u"clk"_s, Qt::CaseInsensitive) == 0) {
            r.insert(i.fileName(), i.lastModified());
        }
    }
    return r;
}

QString clkNuevo(const QHash<QString, QDateTime>& antes, const QHash<QString, QDateTime>& ahora) {
    QString elegido;
    QDateTime cuando;
    for (auto it = ahora.begin(); it != ahora.end(); ++it) {
        if (antes.contains(it.key()) && antes.value(it.key()) == it.value()) {
            continue;
        }
        if (elegido.isEmpty() || it.value() > cuando ||
            (it.value() == cuando && it.key() > elegido)) {
            elegido = it.key();
            cuando = it.value();
        }
    }
    return elegido;
}

Orden ordenLoteBricon(const QString& lote) {
#ifdef Q_OS_WIN
    // "start" opens the console the batch talks to the user in; "/wait" holds
    // until that console is closed.
    return {u"cmd.exe"_s,
            {u"/c"_s, u"start"_s, QString(), u"/wait"_s, QDir::toNativeSeparators(lote)}};
#else
    return {lote, {}};
#endif
}

LecturaRS485 leerRelojRS485(sys::ProcessLauncher& procesos, const fs::Files& files,
                            const QString& puerto, const QDate& hoy) {
    LecturaRS485 r;
    r.carpeta = kCarpetaClockup + u'\\' + subcarpetaBricon(hoy);
    const std::optional<int> p = puertoBricon(puerto);
    if (!p) {
        r.fin = LecturaRS485::Fin::PuertoMalo;
        return r;
    }
    if (const auto e = crearBriconBat(files, *p)) {
        r.fin = LecturaRS485::Fin::SinLote;
        r.error = *e;
        return r;
    }
    const QString carpeta = files.resolve(r.carpeta);
    if (carpeta.isEmpty()) {
        r.fin = LecturaRS485::Fin::SinCarpeta;
        return r;
    }
    const QHash<QString, QDateTime> antes = archivosClk(carpeta);
    const Orden o = ordenLoteBricon(files.resolve(kLoteBricon));
    if (!procesos.run(o.programa, o.argumentos, files.paths().baseFolder())) {
        r.fin = LecturaRS485::Fin::NoArranca;
        return r;
    }
    // The folder found again: the run may have made it.
    const QString despues = files.resolve(r.carpeta);
    const QString nuevo = clkNuevo(antes, archivosClk(despues));
    if (nuevo.isEmpty()) {
        r.fin = LecturaRS485::Fin::SinArchivo;
        return r;
    }
    r.fin = LecturaRS485::Fin::Leida;
    r.archivo = QDir(despues).filePath(nuevo);
    return r;
}

} // namespace relojes
