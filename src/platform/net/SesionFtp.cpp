#include "platform/net/SesionFtp.h"

#include "platform/fs/WholeFile.h"
#include "platform/net/Aparte.h"
#include "platform/net/Curl.h"
#include "platform/net/FtpComun.h"

#include <QFile>
#include <QStringList>
#include <QTimeZone>

#include <curl/curl.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace net {

struct SesionFtp::Datos {
    CURL* h = nullptr;
    QString host;
    int puerto = 21;
    QByteArray usuario, clave, autoridades;
    bool conectada = false;
    QString actual; // the folder the session works in: each operation starts there
    QString error;
    // Per operation, in the transfer's thread.
    QStringList respuestas;
    QString rechazo;
    QByteArray recibido;
    QFile* origen = nullptr;
    fs::WholeFile* destino = nullptr;
    bool destinoFallo = false; // the disk refused a write of the download
};

namespace {

constexpr long kConexionMs = 15000;
constexpr long kTotalMs = 120000;

int depurar(CURL*, curl_infotype tipo, char* datos, size_t n, void* p) {
    // Only what the server says: what is sent carries the log-in.
    if (tipo != CURLINFO_HEADER_IN) {
        return 0;
    }
    auto* d = static_cast<SesionFtp::Datos*>(p);
    for (const QString& l :
         QString::fromUtf8(datos, static_cast<qsizetype>(n)).split(u'\n', Qt::SkipEmptyParts)) {
        const QString linea = l.trimmed();
        if (linea.isEmpty()) {
            continue;
        }
        d->respuestas << linea;
        if (linea.startsWith(u'4') || linea.startsWith(u'5')) {
            d->rechazo = linea;
        }
    }
    return 0;
}

size_t recibir(char* datos, size_t tam, size_t n, void* p) {
    auto* d = static_cast<SesionFtp::Datos*>(p);
    const auto bytes = static_cast<qsizetype>(tam * n);
    if (d->destino) {
        if (d->destino->write(datos, bytes) == bytes)
            return tam * n;
        d->destinoFallo = true;
        return 0;
    }
    d->recibido.append(datos, bytes);
    return tam * n;
}

size_t enviar(char* destino, size_t tam, size_t n, void* p) {
    auto* d = static_cast<SesionFtp::Datos*>(p);
    const qint64 leidos = d->origen->read(destino, static_cast<qint64>(tam * n));
    return leidos < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(leidos);
}

// "257 "/a/b" is the current directory": the path, with "" for a quote.
QString rutaDeRespuesta(const QString& linea) {
    const qsizetype a = linea.indexOf(u'"');
    const qsizetype b = linea.lastIndexOf(u'"');
    if (a < 0 || b <= a) {
        return {};
    }
    return linea.mid(a + 1, b - a - 1).replace(u"\"\""_s, u"\""_s);
}

// A line of MLSD: "type=dir;size=0;modify=20240101120000; name".
std::optional<EntradaFtp> entradaMlsd(const QString& linea) {
    const qsizetype blanco = linea.indexOf(u' ');
    if (blanco < 0) {
        return std::nullopt;
    }
    EntradaFtp e;
    e.nombre = linea.mid(blanco + 1);
    for (const QString& hecho : linea.left(blanco).split(u';', Qt::SkipEmptyParts)) {
        const qsizetype igual = hecho.indexOf(u'=');
        const QString clave = hecho.left(igual).toLower();
        const QString valor = hecho.mid(igual + 1);
        if (clave == u"type"_s) {
            const QString t = valor.toLower();
            if (t == u"cdir"_s || t == u"pdir"_s) {
                return std::nullopt;
            }
            e.carpeta = t == u"dir"_s;
        } else if (clave == u"size"_s) {
            e.tamano = valor.toLongLong();
        } else if (clave == u"modify"_s) {
            e.fecha = QDateTime::fromString(valor.left(14), u"yyyyMMddHHmmss"_s);
            e.fecha.setTimeZone(QTimeZone::utc());
        }
    }
    return e;
}

} // namespace

SesionFtp::SesionFtp() : d_(std::make_unique<Datos>()) {}

SesionFtp::~SesionFtp() {
    cerrar();
}

void SesionFtp::setAutoridades(const QString& archivo) {
    d_->autoridades = QFile::encodeName(archivo);
}

bool SesionFtp::conectada() const {
    return d_->conectada;
}

QString SesionFtp::error() const {
    return d_->error;
}

void SesionFtp::cerrar() {
    if (d_->h) {
        curl_easy_cleanup(d_->h); // says QUIT on an open connection
        d_->h = nullptr;
    }
    d_->conectada = false;
    d_->actual.clear();
}

namespace {

// One operation on the session's connection: `remoto` from the current
// folder (the library never changes folder on its own), `preparar` setting
// what the operation adds.
bool hacer(SesionFtp::Datos& d, const QString& remoto, const std::function<void(CURL*)>& preparar,
           curl_slist* ordenes = nullptr) {
    d.error.clear();
    d.respuestas.clear();
    d.rechazo.clear();
    d.recibido.clear();
    if (!d.h) {
        d.error = u"no hay conexión con el servidor"_s;
        curl_slist_free_all(ordenes);
        return false;
    }
    // A connection the server closed is opened again by the library in the
    // login folder: every operation starts from the session's own folder.
    if (!d.actual.isEmpty()) {
        curl_slist* primero =
            curl_slist_append(nullptr, (u"CWD "_s + d.actual).toUtf8().constData());
        primero->next = ordenes;
        ordenes = primero;
    }
    CURL* c = d.h;
    curl_easy_reset(c);
    const QByteArray url = ftp::direccion(d.host, d.puerto, remoto);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    ftp::opcionesSesion(c, d.usuario, d.clave, d.autoridades);
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, kConexionMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, kTotalMs);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, depurar);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &d);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, recibir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &d);
    if (ordenes) {
        curl_easy_setopt(c, CURLOPT_QUOTE, ordenes);
    }
    if (preparar) {
        preparar(c);
    }
    CURLcode e = CURLE_OK;
    static bool enCurso = false;
    if (!aparte(enCurso, [&] { e = curl_easy_perform(c); })) {
        d.error = u"ya hay una operación con el servidor en curso"_s;
        curl_slist_free_all(ordenes);
        return false;
    }
    curl_slist_free_all(ordenes);
    if (e != CURLE_OK) {
        d.error = ftp::porQueFallo(e, d.rechazo, static_cast<int>(kTotalMs / 1000));
        return false;
    }
    return true;
}

// Commands alone, no transfer.
bool ordenes(SesionFtp::Datos& d, const QStringList& lineas) {
    curl_slist* l = nullptr;
    for (const QString& o : lineas) {
        l = curl_slist_append(l, o.toUtf8().constData());
    }
    return hacer(
        d, QString(), [](CURL* c) { curl_easy_setopt(c, CURLOPT_NOBODY, 1L); }, l);
}

// The folder of the last "257" reply; empty when there is none.
QString carpetaRespondida(const SesionFtp::Datos& d) {
    for (auto i = d.respuestas.crbegin(); i != d.respuestas.crend(); ++i) {
        if (i->startsWith(u"257"_s)) {
            return rutaDeRespuesta(*i);
        }
    }
    return {};
}

bool valido(const QString& nombre) {
    return !nombre.isEmpty() && !nombre.contains(u'\r') && !nombre.contains(u'\n');
}

} // namespace

bool SesionFtp::conectar(const QString& servidor, const QString& usuario, const QString& clave) {
    iniciarCurl();
    cerrar();
    const auto [host, puerto] = ftp::servidorYPuerto(servidor);
    d_->host = host;
    d_->puerto = puerto;
    d_->usuario = usuario.toUtf8();
    d_->clave = clave.toUtf8();
    d_->actual.clear();
    d_->h = curl_easy_init();
    if (!ordenes(*d_, {u"PWD"_s})) {
        cerrar();
        return false;
    }
    d_->actual = carpetaRespondida(*d_);
    d_->conectada = true;
    return true;
}

QString SesionFtp::directorio() {
    return ordenes(*d_, {u"PWD"_s}) ? carpetaRespondida(*d_) : QString();
}

bool SesionFtp::cambiarDirectorio(const QString& ruta) {
    if (!valido(ruta) || !ordenes(*d_, {u"CWD "_s + ruta, u"PWD"_s})) {
        return false;
    }
    if (const QString nueva = carpetaRespondida(*d_); !nueva.isEmpty()) {
        d_->actual = nueva;
    }
    return true;
}

bool SesionFtp::crearDirectorio(const QString& nombre) {
    return valido(nombre) && ordenes(*d_, {u"MKD "_s + nombre});
}

bool SesionFtp::eliminarDirectorio(const QString& nombre) {
    return valido(nombre) && ordenes(*d_, {u"RMD "_s + nombre});
}

bool SesionFtp::eliminarArchivo(const QString& nombre) {
    return valido(nombre) && ordenes(*d_, {u"DELE "_s + nombre});
}

bool SesionFtp::renombrar(const QString& nombre, const QString& nuevo) {
    return valido(nombre) && valido(nuevo) &&
           ordenes(*d_, {u"RNFR "_s + nombre, u"RNTO "_s + nuevo});
}

bool SesionFtp::subir(const QString& local, const QString& remoto, int tipo) {
    QFile f(local);
    if (!valido(remoto) || !f.open(QIODevice::ReadOnly)) {
        d_->error = u"no se pudo leer el archivo %1"_s.arg(local);
        return false;
    }
    d_->origen = &f;
    const bool ok = hacer(*d_, remoto, [&](CURL* c) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, enviar);
        curl_easy_setopt(c, CURLOPT_READDATA, d_.get());
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(f.size()));
        curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, tipo == Ascii ? 1L : 0L);
    });
    d_->origen = nullptr;
    return ok;
}

bool SesionFtp::bajar(const QString& remoto, const QString& local, bool fallarSiExiste, int tipo) {
    if (fallarSiExiste && QFile::exists(local)) {
        d_->error = u"el archivo %1 ya existe"_s.arg(local);
        return false;
    }
    if (!valido(remoto)) {
        d_->error = u"no se pudo escribir el archivo %1"_s.arg(local);
        return false;
    }
    // Dropped unless the whole download reaches the disk: an earlier file
    // of the name stays as it was.
    try {
        fs::WholeFile f(local);
        d_->destino = &f;
        d_->destinoFallo = false;
        const bool ok = hacer(*d_, remoto, [&](CURL* c) {
            curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, tipo == Ascii ? 1L : 0L);
        });
        d_->destino = nullptr;
        if (!ok) {
            // A write the disk refused stopped the transfer: the disk's
            // reason is the one to give (commit() throws it).
            if (d_->destinoFallo)
                f.commit();
            return false;
        }
        f.commit();
    } catch (const fs::WriteError& e) {
        d_->destino = nullptr;
        d_->error = u"no se pudo escribir el archivo %1"_s.arg(e.text());
        return false;
    }
    return true;
}

std::optional<QList<EntradaFtp>> SesionFtp::listar() {
    if (!hacer(*d_, QString(),
               [](CURL* c) { curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "MLSD"); })) {
        return std::nullopt;
    }
    QList<EntradaFtp> r;
    for (const QString& l : QString::fromUtf8(d_->recibido).split(u'\n', Qt::SkipEmptyParts)) {
        const QString linea = l.endsWith(u'\r') ? l.chopped(1) : l;
        if (const auto e = entradaMlsd(linea)) {
            r << *e;
        }
    }
    return r;
}

} // namespace net
