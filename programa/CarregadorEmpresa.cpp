#include "programa/CarregadorEmpresa.h"

#include "core/data/DMClient.h"

namespace {
QImage Imagem(const TCampoMemoria* p_Campo)
{
    QImage imagem;
    if (p_Campo && !p_Campo->Nulo())
        imagem.loadFromData(p_Campo->ComoBytes());
    return imagem;
}
}  // namespace

TRegistroEmpresa CarregaRegistroEmpresa()
{
    TRegistroEmpresa r;
    if (!DMClient())
        return r;
    auto d = DMClient()->GetClientDataSet(QStringLiteral(
        "SELECT Z.NOME, Z.CNPJ, Z.GERENCIAEXECUTIVA, Z.ENDERECO, Z.NUMEROPREDIO, Z.BAIRRO, Z.CEP, Z.DDD, "
        "Z.TELEFONE, Z.FAX, Z.EMAIL, Z.CPFTITULAR, Z.TITULAR, Z.CARGOTITULAR, Z.SUBSTITUTO, Z.CARGOSUBSTITUTO, "
        "Z.OFICIALEMEXERCICIO, Z.OFICIONOTAS, Z.REGISTROIMOVEIS, Z.REGISTROTITULOS, Z.REGISTROCIVIL, Z.PROTESTO, "
        "Z.CODSERVENTIA, Z.CODCIDADE, Z.LOGOTIPO, Z.LOGOREL, C.CIDADE, C.ESTADO "
        "FROM ZIDAZUZO Z LEFT JOIN CIDADE C ON C.CODCIDADE = Z.CODCIDADE WHERE Z.CODCARTORIO = 1"));
    if (!d || d->Vazio())
        return r;
    auto texto = [&](const char* p_Coluna) { return d->CampoPorNome(QString::fromLatin1(p_Coluna)).ComoTexto(); };
    r.Encontrado = true;
    r.NOME = texto("NOME");
    r.CNPJ = texto("CNPJ");
    r.GERENCIAEXECUTIVA = texto("GERENCIAEXECUTIVA");
    r.ENDERECO = texto("ENDERECO");
    r.NUMEROPREDIO = texto("NUMEROPREDIO");
    r.BAIRRO = texto("BAIRRO");
    r.CEP = texto("CEP");
    r.DDD = texto("DDD");
    r.TELEFONE = texto("TELEFONE");
    r.FAX = texto("FAX");
    r.EMAIL = texto("EMAIL");
    r.CPFTITULAR = texto("CPFTITULAR");
    r.TITULAR = texto("TITULAR");
    r.CARGOTITULAR = texto("CARGOTITULAR");
    r.SUBSTITUTO = texto("SUBSTITUTO");
    r.CARGOSUBSTITUTO = texto("CARGOSUBSTITUTO");
    r.OFICIALEMEXERCICIO = texto("OFICIALEMEXERCICIO");
    r.OFICIONOTAS = texto("OFICIONOTAS");
    r.REGISTROIMOVEIS = texto("REGISTROIMOVEIS");
    r.REGISTROTITULOS = texto("REGISTROTITULOS");
    r.REGISTROCIVIL = texto("REGISTROCIVIL");
    r.PROTESTO = texto("PROTESTO");
    r.CODSERVENTIA = texto("CODSERVENTIA");
    r.CODCIDADE = d->CampoPorNome(QStringLiteral("CODCIDADE")).ComoInteiro();
    r.Cidade = texto("CIDADE");
    r.Estado = texto("ESTADO");
    r.Logotipo = Imagem(d->ProcuraCampo(QStringLiteral("LOGOTIPO")));
    r.LogoRelatorio = Imagem(d->ProcuraCampo(QStringLiteral("LOGOREL")));
    return r;
}
