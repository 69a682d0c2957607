#!/usr/bin/env python3
"""FTP server of the support-download tests, on 127.0.0.1 only, with TLS
required on the control and data connections (explicit FTPS).

Serves the folder <raiz> read-only to one account, binds a free port and
prints "PORTA <n>" once it listens. Every command it receives is printed as
"CMD <command> TLS|CLARO", so a test sees that the password never went in
the clear. Written on the standard library: the data connection is wrapped
in TLS as soon as it is accepted, as the usual servers do.
"""
import argparse
import os
import socket
import ssl
import sys
import threading


def sessao(conexao, a, contexto):
    seguro = False
    logado = False
    usuario = None
    pasta = "/"
    passivo = None
    inicio = 0

    def responde(texto):
        conexao.sendall((texto + "\r\n").encode())

    responde("220 servidor de testes")
    while True:
        try:
            linha = conexao.recv(4096)
        except (OSError, ssl.SSLError):
            return
        if not linha:
            return
        for comando in linha.decode(errors="replace").split("\r\n"):
            if not comando:
                continue
            nome, _, argumento = comando.partition(" ")
            nome = nome.upper()
            print("CMD", nome, "TLS" if seguro else "CLARO", flush=True)
            if nome == "AUTH":
                responde("234 AUTH TLS ok")
                conexao = contexto.wrap_socket(conexao, server_side=True)
                seguro = True
            elif not seguro:
                responde("530 TLS obrigatório")
            elif nome == "USER":
                usuario = argumento
                responde("331 senha")
            elif nome == "PASS":
                logado = usuario == a.usuario and argumento == a.senha
                responde("230 ok" if logado else "530 login incorreto")
            elif not logado:
                responde("530 não autenticado")
            elif nome in ("PBSZ", "PROT", "TYPE"):
                responde("200 ok")
            elif nome == "PWD":
                responde('257 "%s"' % pasta)
            elif nome == "CWD":
                nova = os.path.normpath(os.path.join(pasta, argumento))
                if os.path.isdir(os.path.join(a.raiz, nova.lstrip("/"))):
                    pasta = nova
                    responde("250 ok")
                else:
                    responde("550 pasta inexistente")
            elif nome in ("EPSV", "PASV"):
                passivo = socket.socket()
                passivo.bind(("127.0.0.1", 0))
                passivo.listen(1)
                porta = passivo.getsockname()[1]
                if nome == "EPSV":
                    responde("229 passivo (|||%d|)" % porta)
                else:
                    responde("227 passivo (127,0,0,1,%d,%d)" % (porta // 256, porta % 256))
            elif nome in ("SIZE", "RETR", "REST", "MDTM"):
                caminho = os.path.join(a.raiz, os.path.normpath(os.path.join(pasta, argumento)).lstrip("/"))
                if nome == "REST":
                    inicio = int(argumento)
                    responde("350 ok")
                elif not os.path.isfile(caminho):
                    responde("550 arquivo inexistente")
                elif nome == "SIZE":
                    responde("213 %d" % os.path.getsize(caminho))
                elif nome == "MDTM":
                    responde("502 não")
                else:
                    dados, _ = passivo.accept()
                    dados = contexto.wrap_socket(dados, server_side=True)
                    responde("150 enviando")
                    with open(caminho, "rb") as f:
                        f.seek(inicio)
                        dados.sendall(f.read())
                    inicio = 0
                    try:
                        dados.unwrap()
                    except (OSError, ssl.SSLError):
                        pass
                    dados.close()
                    passivo.close()
                    responde("226 concluído")
            elif nome == "QUIT":
                responde("221 tchau")
                return
            else:
                responde("502 não implementado")


def main():
    p = argparse.ArgumentParser()
    for opcao in ("--raiz", "--usuario", "--senha", "--certificado", "--chave"):
        p.add_argument(opcao, required=True)
    a = p.parse_args()
    contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexto.load_cert_chain(a.certificado, a.chave)
    servidor = socket.socket()
    servidor.bind(("127.0.0.1", 0))
    servidor.listen(5)
    print("PORTA", servidor.getsockname()[1], flush=True)
    while True:
        conexao, _ = servidor.accept()
        threading.Thread(target=sessao, args=(conexao, a, contexto), daemon=True).start()


if __name__ == "__main__":
    sys.exit(main())
