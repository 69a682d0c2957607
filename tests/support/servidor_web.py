#!/usr/bin/env python3
"""The outside web pages of the tests, on 127.0.0.1 only: the postal-code
service and the tax office's CPF and CNPJ query pages.

Binds a free port and prints "PORTA <n>" once it listens; with
"--tls CERTIFICATE KEY" it speaks HTTPS. It also answers as
an HTTP proxy would (a request line with the whole address is served by its
path), and counts the requests that came that way (GET /proxy/contagem).

GET /json/<cep> answers as the public postal-code service does:
  01001000  an address (Rua das Flores)
  12345678  an address whose street has 45 characters
  00000000  404 with the service's "not_found" object
  99999999  200 with a body that is no JSON
  77777777  400 with the service's "invalid" object
  88888888  answers only after 5 seconds
anything else: 404 not_found.

The tax-office pages, under /cpf/ and /cnpj/: GET captcha/gerarCaptcha.asp
gives a PNG 20+n pixels wide, the n-th of the visitor's session (cookie
ASPSESSIONID), whose text is "ABC<n>"; a POST of ConsultaPublicaExibir.asp
(CPF) or valida.asp (CNPJ) answers with the refusal page unless it carries
the session's last captcha text. Only the last captcha serves. CPFs:
  11144477735  born 01/02/1980, REGULAR, "JOSÉ DA SILVA"
  52998224725  born 01/02/1980, SUSPENSA
  39053344705  a maintenance page without the results
  86288366757  answers only after 3 seconds
CNPJs: 11222333000181 ATIVA with two secondary activities and no
complement; 11444777000161 BAIXADA; anything else the refusal page.
"""
import json
import struct
import threading
import urllib.parse
import zlib
import socketserver
import ssl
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


def png(largura, altura=10):
    linha = b"\x00" + b"\x80\x80\x80" * largura
    def bloco(tipo, dados):
        return struct.pack(">I", len(dados)) + tipo + dados + struct.pack(">I", zlib.crc32(tipo + dados) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + bloco(b"IHDR", struct.pack(">IIBBBBB", largura, altura, 8, 2, 0, 0, 0))
            + bloco(b"IDAT", zlib.compress(linha * altura)) + bloco(b"IEND", b""))


TRAVA = threading.Lock()
SESSOES = {}  # session -> number of the last captcha
USADOS = set()  # sessions whose last captcha was already tried
CONTAGEM = {"proxy": 0, "sessao": 0}

PAGINA_CPF = """<html><head><title>Comprovante de Situa&ccedil;&atilde;o Cadastral</title>
<script>var modelo = "<b>Nome:</b>";</script></head><body>
<div class="clConteudoEsquerda">
<p><span class="clConteudoDados">N&ordm; do CPF: <b>{cpf}</b></span><br>
<span class="clConteudoDados">Nome: <b>{nome}</b></span><br>
<span class="clConteudoDados">Data de Nascimento: <b>{nasc}</b></span></p>
<p><span class="clConteudoDados">Situa&ccedil;&atilde;o Cadastral: <b>{situacao}</b></span><br>
<span class="clConteudoDados">Data da Inscri&ccedil;&atilde;o: <b>10/05/1998</b></span><br>
<span class="clConteudoDados">Digito Verificador: <b>00</b></span></p>
<p><span class="clConteudoComp">Comprovante emitido &agrave;s: <b>10:21:33</b> do dia <b>17/12/2026</b>
(hora e data de Bras&iacute;lia).<br>
C&oacute;digo de controle do comprovante: <b>A1B2.C3D4.E5F6.0708</b></span></p>
</div></body></html>"""

PAGINA_CNPJ = """<html><body><table>
<tr><td><font size="1">NÚMERO DE INSCRIÇÃO</font><br><font size="2"><b>{cnpj}</b></font><br>
<font size="2"><b>MATRIZ</b></font></td>
<td><font size="1">COMPROVANTE DE INSCRIÇÃO E DE SITUAÇÃO CADASTRAL</font></td>
<td><font size="1">DATA DE ABERTURA</font><br><font size="2"><b>05/03/2001</b></font></td></tr>
<tr><td><font size="1">NOME EMPRESARIAL</font><br><b>{nome}</b></td></tr>
<tr><td><font size="1">TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)</font><br><b>BOM PÃO</b></td>
<td><font size="1">PORTE</font><br><b>ME</b></td></tr>
<tr><td><font size="1">CÓDIGO E DESCRIÇÃO DA ATIVIDADE ECONÔMICA PRINCIPAL</font><br>
<b>10.91-1-02 - Fabricação de produtos de padaria</b></td></tr>
<tr><td><font size="1">CÓDIGO E DESCRIÇÃO DAS ATIVIDADES ECONÔMICAS SECUNDÁRIAS</font><br>
<b>47.21-1-02 - Padaria e confeitaria</b><br><b>56.11-2-03 - Lanchonetes</b></td></tr>
<tr><td><font size="1">CÓDIGO E DESCRIÇÃO DA NATUREZA JURÍDICA</font><br><b>206-2 - Sociedade Empresária Limitada</b></td></tr>
<tr><td><font size="1">LOGRADOURO</font><br><b>R DAS FLORES</b></td><td><font size="1">NÚMERO</font><br><b>123</b></td>
<td><font size="1">COMPLEMENTO</font><br><b></b></td></tr>
<tr><td><font size="1">CEP</font><br><b>01.001-000</b></td><td><font size="1">BAIRRO/DISTRITO</font><br><b>CENTRO</b></td>
<td><font size="1">MUNICÍPIO</font><br><b>SAO PAULO</b></td><td><font size="1">UF</font><br><b>SP</b></td></tr>
<tr><td><font size="1">ENDEREÇO ELETRÔNICO</font><br><b>contato@bompao.com.br</b></td>
<td><font size="1">TELEFONE</font><br><b>(11) 3333-4444</b></td></tr>
<tr><td><font size="1">SITUAÇÃO CADASTRAL</font><br><b>{situacao}</b></td>
<td><font size="1">DATA DA SITUAÇÃO CADASTRAL</font><br><b>{data_situacao}</b></td></tr>
<tr><td><font size="1">MOTIVO DE SITUAÇÃO CADASTRAL</font><br><b></b></td></tr>
</table></body></html>"""

RECUSA = """<html><body><p><b>Erro na Consulta</b></p>
<p><font color="red">Os caracteres da imagem n&atilde;o foram preenchidos corretamente.</font></p></body></html>"""

CPFS = {"11144477735": ("JOSÉ DA SILVA", "REGULAR"), "52998224725": ("MARIA SOUZA", "SUSPENSA")}
CNPJS = {"11222333000181": ("PADARIA BOM PAO LTDA", "ATIVA", "05/03/2001"),
         "11444777000161": ("COMERCIO ANTIGO LTDA", "BAIXADA", "31/12/2015")}


class Atendente(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def responde(self, status, corpo, tipo="application/json", cabecalhos=()):
        dados = corpo if isinstance(corpo, bytes) else corpo.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", tipo)
        self.send_header("Content-Length", str(len(dados)))
        for nome, valor in cabecalhos:
            self.send_header(nome, valor)
        self.end_headers()
        try:
            self.wfile.write(dados)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def caminho(self):
        if self.path.startswith("http://"):
            with TRAVA:
                CONTAGEM["proxy"] += 1
        return urllib.parse.urlsplit(self.path).path

    def sessao(self):
        for parte in self.headers.get("Cookie", "").split(";"):
            nome, _, valor = parte.strip().partition("=")
            if nome == "ASPSESSIONID":
                return valor
        return None

    def captcha(self):
        with TRAVA:
            sessao = self.sessao()
            if sessao is None:
                CONTAGEM["sessao"] += 1
                sessao = "S%d" % CONTAGEM["sessao"]
            SESSOES[sessao] = SESSOES.get(sessao, 0) + 1
            USADOS.discard(sessao)
            n = SESSOES[sessao]
        self.responde(200, png(20 + n), "image/png", [("Set-Cookie", "ASPSESSIONID=%s; path=/" % sessao)])

    def do_GET(self):
        caminho = self.caminho()
        if caminho.endswith("/captcha/gerarCaptcha.asp"):
            self.captcha()
            return
        if caminho == "/proxy/contagem":
            self.responde(200, json.dumps({"proxy": CONTAGEM["proxy"]}))
            return
        cep = caminho.rsplit("/", 1)[-1]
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

    def do_POST(self):
        caminho = self.caminho()
        tamanho = int(self.headers.get("Content-Length", "0"))
        campos = dict(urllib.parse.parse_qsl(self.rfile.read(tamanho).decode("ascii"), encoding="cp1252"))
        with TRAVA:
            sessao = self.sessao()
            ultimo = SESSOES.get(sessao) if sessao not in USADOS else None
            # Each image serves one attempt.
            USADOS.add(sessao)
        certo = ultimo is not None and campos.get("txtTexto_captcha_serpro_gov_br") == "ABC%d" % ultimo
        if caminho == "/cpf/ConsultaPublicaExibir.asp":
            cpf = campos.get("txtCPF", "")
            if cpf == "86288366757":
                time.sleep(3)
            if not certo:
                pagina = RECUSA
            elif cpf == "39053344705":
                pagina = "<html><body><h1>Sistema em manuten&ccedil;&atilde;o</h1></body></html>"
            elif cpf in CPFS and campos.get("txtDataNascimento") == "01/02/1980":
                nome, situacao = CPFS[cpf]
                pagina = PAGINA_CPF.format(cpf="%s.%s.%s-%s" % (cpf[:3], cpf[3:6], cpf[6:9], cpf[9:]), nome=nome,
                                           nasc="01/02/1980", situacao=situacao)
            else:
                pagina = "<html><body><p>Data de nascimento informada est&aacute; divergente.</p></body></html>"
            self.responde(200, pagina.encode("cp1252"), "text/html; charset=ISO-8859-1")
        elif caminho == "/cnpj/valida.asp":
            cnpj = campos.get("cnpj", "")
            if certo and cnpj in CNPJS and campos.get("origem") == "comprovante":
                nome, situacao, data = CNPJS[cnpj]
                pagina = PAGINA_CNPJ.format(cnpj=cnpj, nome=nome, situacao=situacao, data_situacao=data)
            else:
                pagina = RECUSA
            self.responde(200, pagina.encode("cp1252"), "text/html")
        else:
            self.responde(404, "")


class Servidor(ThreadingHTTPServer):
    daemon_threads = True

    def server_bind(self):
        # Without the host-name look-up of the standard server, which waits on DNS.
        socketserver.TCPServer.server_bind(self)
        self.server_name, self.server_port = self.server_address[:2]


def main():
    servidor = Servidor(("127.0.0.1", 0), Atendente)
    if len(sys.argv) == 4 and sys.argv[1] == "--tls":
        # HTTPS with the given certificate and key (a self-signed one the clients must refuse).
        contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        contexto.load_cert_chain(sys.argv[2], sys.argv[3])
        servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
    print("PORTA %d" % servidor.server_address[1], flush=True)
    servidor.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
