#!/usr/bin/env python3
# A loopback FTP server for the upload tests: one user whose folder is the
# one given, plain or with its login over TLS only (a certificate for 127.0.0.1 made on the spot
# into the folder given). Prints its port on the first line, then serves
# until it is ended.
import argparse
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def certificado(carpeta):
    from OpenSSL import crypto

    clave = crypto.PKey()
    clave.generate_key(crypto.TYPE_RSA, 2048)
    c = crypto.X509()
    c.get_subject().CN = "127.0.0.1"
    c.set_serial_number(1)
    c.gmtime_adj_notBefore(-60)
    c.gmtime_adj_notAfter(24 * 3600)
    c.set_issuer(c.get_subject())
    c.set_pubkey(clave)
    c.add_extensions([
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
    ])
    c.sign(clave, "sha256")
    cert = os.path.join(carpeta, "cert.pem")
    key = os.path.join(carpeta, "key.pem")
    with open(cert, "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, c))
    with open(key, "wb") as f:
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, clave))
    return cert, key


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--carpeta", required=True)
    p.add_argument("--usuario", required=True)
    p.add_argument("--clave", required=True)
    p.add_argument("--tls", help="folder for the certificate; TLS required")
    p.add_argument("--corta", type=int, default=0,
                   help="drop every upload's data connection after this many bytes")
    a = p.parse_args()

    autorizados = DummyAuthorizer()
    autorizados.add_user(a.usuario, a.clave, a.carpeta, perm="elradfmw")
    if a.tls:
        from pyftpdlib.handlers import TLS_FTPHandler

        class SoloControl(TLS_FTPHandler):
            # The login goes over TLS; the data stays plain, since this
            # server's TLS data channel breaks off against current clients.
            def ftp_PROT(self, line):
                self.respond("536 PROT not supported on this server.")

        cert, key = certificado(a.tls)
        manejador = SoloControl
        manejador.certfile = cert
        manejador.keyfile = key
        manejador.tls_control_required = True
    else:
        manejador = FTPHandler
    manejador.authorizer = autorizados
    if a.corta > 0:
        from pyftpdlib.handlers import DTPHandler

        class Cortada(DTPHandler):
            # A connection lost mid-file: what came is kept, the rest never does.
            def handle_read(self):
                quedan = a.corta - self.tot_bytes_received
                if quedan <= 0:
                    self.transfer_finished = False
                    self._resp = ("426 Connection closed; transfer aborted.", lambda *x: None)
                    self.close()
                    return
                chunk = self.recv(min(quedan, self.ac_in_buffer_size))
                self.tot_bytes_received += len(chunk)
                if not chunk:
                    self.transfer_finished = True
                    return
                self.file_obj.write(chunk)

            handle_read_event = handle_read  # as the base class binds it

        manejador.dtp_handler = Cortada
    servidor = FTPServer(("127.0.0.1", 0), manejador)
    print(servidor.socket.getsockname()[1], flush=True)
    servidor.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
