#pragma once
// The CNPJ query at the tax office's public page: the client keeps the last
// input and results; the component shows the query dialog over it. The
// caller reads the client after ConsultaFichaCNPJ_ACBr and captures the
// results only when Capturado is set.
#include "registers/receita/ClienteReceita.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class TClienteConsultaCNPJ {
public:
    TClienteConsultaCNPJ();

    // Inputs.
    QString CNPJ;  // digits
    QString URL;
    bool RemoverEspacosDuplos = false;

    // Results of the last query.
    QString EmpresaTipo, RazaoSocial, Fantasia, Endereco, Numero, Complemento, Bairro, Cidade, UF, CEP, Situacao,
        CNAE1, NaturezaJuridica, EndEletronico, Telefone;
    QString Abertura, DataSituacao;  // "dd/mm/yyyy" as the page writes them
    QStringList CNAE2;
    bool Sucesso = false;
    bool Capturado = false;  // false after every query; set by the capture button
    QString Erro;

    bool GetCaptcha(QByteArray& p_Imagem);
    bool Consulta(const QString& p_CNPJ, const QString& p_Captcha, bool p_RemoverEspacosDuplos);

private:
    TClienteReceita m_Sessao;
};

class TConsultaCNPJ_ACBr {
public:
    TConsultaCNPJ_ACBr();
    ~TConsultaCNPJ_ACBr();

    std::unique_ptr<TClienteConsultaCNPJ> ACBrConsultaCNPJ;

    // Shows the query dialog on the page of the office's CNPJ link; true.
    bool ConsultaFichaCNPJ_ACBr();
};
