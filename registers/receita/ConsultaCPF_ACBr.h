#pragma once
// The CPF query at the tax office's public page: the client keeps the last
// inputs and results; the component shows the query dialog over it. The
// caller reads the client after ConsultaFichaCPF_ACBr and captures the
// results only when Capturado is set.
#include "registers/receita/ClienteReceita.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TClienteConsultaCPF {
public:
    TClienteConsultaCPF();

    // Inputs.
    QString CPF;             // digits
    QString DataNascimento;  // "dd/mm/yyyy"
    QString URL;

    // Results of the last query.
    QString Nome, Situacao, CodCtrlControle, DigitoVerificador, EmissaoComprovante;
    bool Sucesso = false;
    bool Capturado = false;  // false after every query; set by the capture button
    QString Erro;            // why the last call failed

    bool GetCaptcha(QByteArray& p_Imagem);
    bool Consulta(const QString& p_CPF, const QString& p_DataNascimento, const QString& p_Captcha);

private:
    TClienteReceita m_Sessao;
};

class TConsultaCPF_ACBr {
public:
    TConsultaCPF_ACBr();
    ~TConsultaCPF_ACBr();

    std::unique_ptr<TClienteConsultaCPF> ACBrConsultaCPF;

    // Shows the query dialog on the page of the office's CPF link; true.
    bool ConsultaFichaCPF_ACBr();
};
