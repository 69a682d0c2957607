#pragma once
// The message form's e-mail-to-support tool: a picture of the screen, packed,
// mailed with the message through the administrator's account.
#include "core/widgets/FrmMensagem.h"

#include <QString>
#include <QStringList>

#include <functional>

class TEnviaEmail;

// The office as the support e-mail names it.
struct TDadosEmpresaSuporte {
    QString nome, codigo, cnpj, cidade, uf;
};

// Where the office's data comes from (the company data loaded at start);
// until one is set the lines carry empty values.
void DefineDadosEmpresaSuporte(std::function<TDadosEmpresaSuporte()> p_Fonte);
bool DadosEmpresaSuporteInstalados();

// The support address: [SUPORTE] EMAIL of the installation's settings file.
QString EnderecoSuporte();

// The body of the support e-mail, one item per line.
QStringList CorpoEmailSuporte(const TMensagemSuporte& p_Mensagem, const TDadosEmpresaSuporte& p_Empresa);

// Captures the screen into TEMP, packs it, mails it and removes both files;
// true when the e-mail went out. p_Configura may adjust the sender before
// the send (tests point it at their server).
bool EnviaMensagemSuporte(const TMensagemSuporte& p_Mensagem,
                          const std::function<void(TEnviaEmail&)>& p_Configura = nullptr);

// Installs the tool in the message form.
void InstalaEnvioMensagemSuporte();
