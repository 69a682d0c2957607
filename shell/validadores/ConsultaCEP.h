#pragma once
// Look-up of a postal code (CEP) at the public postal-code web service whose
// address the installation sets in DUXOR_BANCO.INI, [CEP] ENDERECO (the
// eight digits follow it); [CEP] TEMPO_LIMITE gives the seconds to wait.
#include <QString>

#include <vector>

struct TEnderecoCEP {
    QString tipoLogradouro, logradouro, complemento, bairro, municipio, uf;
};

struct TRespostaCEP {
    bool ok = false;  // false: erro says why
    QString erro;
    std::vector<TEnderecoCEP> enderecos;  // empty: the code was not found
};

namespace ConsultaCEP {
inline const QString ENDERECO_PADRAO = QStringLiteral("https://cep.awesomeapi.com.br/json/");
inline constexpr int TEMPO_LIMITE_PADRAO = 10;

QString EnderecoServico();
int TempoLimiteSegundos();
// Waits for the answer, the user's window kept alive meanwhile.
TRespostaCEP Busca(const QString& p_CEP);
}  // namespace ConsultaCEP
