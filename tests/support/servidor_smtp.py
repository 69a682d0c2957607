#!/usr/bin/env python3
"""SMTP server of the e-mail tests, on 127.0.0.1 only.

Binds a free port and prints "PORTA <n>" once it listens. Every message it
accepts is written, raw, to <saida>.eml and, as the receiving side reads it,
to <saida>.json (envelope, decoded headers, body and attachments). Every
authentication attempt is printed as "AUTH <mechanism> <login> <tls>".

Modes:
  starttls   offers STARTTLS and requires it; AUTH only after it
  implicito  TLS from the connection on
  semtls     no TLS at all (AUTH would be accepted in clear)
  aberto     no TLS and no AUTH required: takes any message in clear
"""
import argparse
import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def argumentos():
    p = argparse.ArgumentParser()
    p.add_argument("--modo", choices=["starttls", "implicito", "semtls", "aberto"], default="starttls")
    p.add_argument("--certificado")
    p.add_argument("--chave")
    p.add_argument("--usuario", required=True)
    p.add_argument("--senha", required=True)
    p.add_argument("--saida", required=True)
    return p.parse_args()


def grava(caminho, dados):
    temporario = caminho + ".tmp"
    with open(temporario, "wb") as f:
        f.write(dados)
    os.replace(temporario, caminho)


def cifrada(server, sessao):
    transporte = getattr(server, "transport", None)
    return bool(sessao.ssl) or (transporte is not None and transporte.get_extra_info("ssl_object") is not None)


def leitura(envelope, server, sessao):
    msg = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
    corpo = msg.get_body(preferencelist=("plain",))
    anexos = []
    for parte in msg.iter_attachments():
        anexos.append({
            "nome": parte.get_filename(),
            "tipo": parte.get_content_type(),
            "conteudo": base64.b64encode(parte.get_payload(decode=True)).decode("ascii"),
        })
    return {
        "remetente": envelope.mail_from,
        "destinatarios": envelope.rcpt_tos,
        "tls": cifrada(server, sessao),
        "from": str(msg.get("From", "")),
        "to": str(msg.get("To", "")),
        "cc": str(msg.get("Cc", "")),
        "bcc": str(msg.get("Bcc", "")),
        "subject": str(msg.get("Subject", "")),
        "date": str(msg.get("Date", "")),
        "corpo": corpo.get_content() if corpo is not None else None,
        "corpo_charset": corpo.get_content_charset() if corpo is not None else None,
        "anexos": anexos,
    }


class Gravador:
    def __init__(self, saida):
        self.saida = saida

    async def handle_DATA(self, server, session, envelope):
        grava(self.saida + ".eml", envelope.original_content)
        texto = json.dumps(leitura(envelope, server, session), ensure_ascii=False, indent=1)
        grava(self.saida + ".json", texto.encode("utf-8"))
        return "250 Message accepted for delivery"


def autenticador(usuario, senha):
    def verifica(server, session, envelope, mechanism, auth_data):
        if not isinstance(auth_data, LoginPassword):
            return AuthResult(success=False, handled=False)
        login = auth_data.login.decode("utf-8", "replace")
        print("AUTH %s %s %s" % (mechanism, login, "tls" if cifrada(server, session) else "claro"), flush=True)
        ok = auth_data.login == usuario.encode() and auth_data.password == senha.encode()
        return AuthResult(success=ok, handled=False)
    return verifica


async def principal(a):
    contexto = None
    if a.modo not in ("semtls", "aberto"):
        contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexto.load_cert_chain(a.certificado, a.chave)
    gravador = Gravador(a.saida)

    def fabrica():
        opcoes = dict(
            hostname="teste.local",
            authenticator=autenticador(a.usuario, a.senha),
            auth_required=a.modo != "aberto",
            auth_require_tls=a.modo == "starttls",
        )
        if a.modo == "starttls":
            opcoes.update(tls_context=contexto, require_starttls=True)
        return SMTP(gravador, **opcoes)

    laco = asyncio.get_running_loop()
    servidor = await laco.create_server(fabrica, "127.0.0.1", 0, ssl=contexto if a.modo == "implicito" else None)
    print("PORTA %d" % servidor.sockets[0].getsockname()[1], flush=True)
    async with servidor:
        await servidor.serve_forever()


if __name__ == "__main__":
    try:
        asyncio.run(principal(argumentos()))
    except KeyboardInterrupt:
        sys.exit(0)
