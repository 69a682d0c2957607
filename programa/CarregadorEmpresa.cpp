/*
 * Copies the office row and its city into one plain record and passes name and logo on to the
 * reports. CarregaRegistroEmpresa is installed as the loader of TInfoEmpresa, and
 * DadosEmpresaSuporte later reads the support lines back from TInfoEmpresa, not from the database.
 */
#include "programa/CarregadorEmpresa.h"

#include "core/state/EnvioSuporte.h"
#include "registers/cartorio/CartorioCTR.h"
#include "registers/cidades/CidadeCTR.h"
#include "shell/relatorios/Relatorio.h"

namespace {

TRegistroEmpresa LeRegistroEmpresa()
{
    TRegistroEmpresa r;
    const auto c = TCartorioCTR::CarregaObjeto(QStringLiteral("1"));
    // Without row 1 the record goes back as constructed, Encontrado not set to true here.
    if (!c || c->CODCARTORIO != 1)
        return r;
    r.Encontrado = true;
    r.NOME = c->NOME;
    r.CNPJ = c->CNPJ;
    r.GERENCIAEXECUTIVA = c->GERENCIAEXECUTIVA;
    r.ENDERECO = c->ENDERECO;
    r.NUMEROPREDIO = c->NUMEROPREDIO;
    r.BAIRRO = c->BAIRRO;
    r.CEP = c->CEP;
    r.DDD = c->DDD;
    r.TELEFONE = c->TELEFONE;
    r.FAX = c->FAX;
    r.EMAIL = c->EMAIL;
    r.CPFTITULAR = c->CPFTITULAR;
    r.TITULAR = c->TITULAR;
    r.CARGOTITULAR = c->CARGOTITULAR;
    r.SUBSTITUTO = c->SUBSTITUTO;
    r.CARGOSUBSTITUTO = c->CARGOSUBSTITUTO;
    r.OFICIALEMEXERCICIO = c->OFICIALEMEXERCICIO;
    r.OFICIONOTAS = c->OFICIONOTAS;
    r.REGISTROIMOVEIS = c->REGISTROIMOVEIS;
    r.REGISTROTITULOS = c->REGISTROTITULOS;
    r.REGISTROCIVIL = c->REGISTROCIVIL;
    r.PROTESTO = c->PROTESTO;
    r.CODSERVENTIA = c->CODSERVENTIA;
    r.CODCIDADE = c->CODCIDADE;
    r.Logotipo = c->LOGOTIPO;
    r.LogoRelatorio = c->LOGOREL;
    // With no code above zero, or no city row for it, Cidade and Estado keep their initial values.
    if (c->CODCIDADE > 0) {
        const auto cidade = TCidadeCTR::CarregaObjeto(QString::number(c->CODCIDADE));
        if (cidade) {
            r.Cidade = cidade->CIDADE;
            r.Estado = cidade->ESTADO;
        }
    }
    return r;
}

}  // namespace

TRegistroEmpresa CarregaRegistroEmpresa()
{
    // A record not found is not treated apart: its initial name and logo replace those of the
    // report header.
    TRegistroEmpresa r = LeRegistroEmpresa();
    // The reports' common header shows the same office: its name and its
    // report logo (the main logo when it has none).
    TEmpresaRelatorio::Nome = r.NOME;
    TEmpresaRelatorio::Logotipo = r.LogoRelatorio.isNull() ? r.Logotipo : r.LogoRelatorio;
    return r;
}

TDadosEmpresaSuporte DadosEmpresaSuporte()
{
    // The values are matched by position, so their order must follow TDadosEmpresaSuporte.
    return {TInfoEmpresa::NomeEmpresa, TInfoEmpresa::CodServentia, TInfoEmpresa::CNPJ, TInfoEmpresa::Cidade,
            TInfoEmpresa::Estado};
}
