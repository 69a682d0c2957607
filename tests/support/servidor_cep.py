#!/usr/bin/env python3
"""Postal-code web service of the CEP tests, on 127.0.0.1 only.

Binds a free port and prints "PORTA <n>" once it listens. GET /json/<cep>
answers as the public service does:
  01001000  an address (Rua das Flores)
  12345678  an address whose street has 45 characters
  00000000  404 with the service's "not_found" object
  99999999  200 with a body that is no JSON
  77777777  400 with the service's "invalid" object
  88888888  answers only after 5 seconds
anything else: 404 not_found.
"""
import json
import socketserver
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ENDERECOS = {
    "01001000": {"cep": "01001000", "address_type": " Rua ", "address_name": "das Flores",
                 "address": "Rua das Flores", "state": "sp", "district": "Centro Histórico de São Paulo",
                 "city": "São Paulo", "city_ibge": "3550308", "ddd": "11"},
    "12345678": {"cep": "12345678", "address_type": "Avenida",
                 "address_name": "Professor Doutor Joaquim Alves de Souza Netoo",
                 "state": "RJ", "district": "Bairro de Nome Muito Comprido Para o Campo",
                 "city": "Município de Nome Muito Mas Muito Comprido Mesmo",
                 "complement": "lado par até o fim da rua"},
}


class Atendente(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def responde(self, status, corpo, tipo="application/json"):
        dados = corpo.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", tipo)
        self.send_header("Content-Length", str(len(dados)))
        self.end_headers()
        try:
            self.wfile.write(dados)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def do_GET(self):
        cep = self.path.rsplit("/", 1)[-1]
        if cep in ENDERECOS:
            self.responde(200, json.dumps(ENDERECOS[cep], ensure_ascii=False))
        elif cep == "99999999":
            self.responde(200, "<html>erro interno</html>", "text/html")
        elif cep == "77777777":
            self.responde(400, json.dumps({"code": "invalid", "message": "CEP inválido"}, ensure_ascii=False))
        elif cep == "88888888":
            time.sleep(5)
            self.responde(200, json.dumps(ENDERECOS["01001000"]))
        else:
            self.responde(404, json.dumps({"code": "not_found", "message": "O CEP %s nao foi encontrado" % cep}))


class Servidor(ThreadingHTTPServer):
    daemon_threads = True

    def server_bind(self):
        # Without the host-name look-up of the standard server, which waits on DNS.
        socketserver.TCPServer.server_bind(self)
        self.server_name, self.server_port = self.server_address[:2]


def main():
    servidor = Servidor(("127.0.0.1", 0), Atendente)
    print("PORTA %d" % servidor.server_address[1], flush=True)
    servidor.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
