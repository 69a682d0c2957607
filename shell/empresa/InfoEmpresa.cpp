/*
 * Keeps the office's data in static members, shared by all readers without going through an
 * instance. DefineCarregador has to install a loader before GetInfoEmpresa can bring in real
 * values; GetInstance by itself loads nothing. Each load empties the old values and then copies
 * the record and its pictures.
 */
#include "shell/empresa/InfoEmpresa.h"

#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"

#include <memory>
#include <stdexcept>

namespace {
constexpr int IMAGEM_JPEG = 4;
TCarregadorEmpresa g_Carregador;
std::unique_ptr<TInfoEmpresa> g_Instancia;
}  // namespace

TInfoEmpresa* TInfoEmpresa::GetInstance()
{
    if (!g_Instancia) {
        g_Instancia.reset(new TInfoEmpresa());
        Logotipo();
        LogoRelatorio();
    }
    return g_Instancia.get();
}

QImage& TInfoEmpresa::Logotipo()
{
    // Created at the first call and handed out by reference, so GetInfoEmpresa and Limpa change
    // the same image that readers hold.
    static QImage imagem;
    return imagem;
}

QImage& TInfoEmpresa::LogoRelatorio()
{
    static QImage imagem;
    return imagem;
}

void TInfoEmpresa::DefineCarregador(TCarregadorEmpresa p_Carregador)
{
    g_Carregador = std::move(p_Carregador);
}

bool TInfoEmpresa::CarregadorDefinido() { return bool(g_Carregador); }

// The loader stays installed, so a later GetInfoEmpresa can fill the values again.
void TInfoEmpresa::Limpa()
{
    NomeEmpresa = NomeEmpresa2 = CNPJ = GerenciaExecutiva = Endereco = NumeroPredio = Bairro = CEP = DDD = Telefone =
        Fax = Email = CPFTitular = Titular = CargoTitular = Substituto = CargoSubstituto = OficialEmExercicio =
            OficioNotas = RegistroImoveis = RegistroTitulos = RegistroCivil = Protesto = CodServentia = Cidade =
                Estado = QString();
    CodCidade = 0;
    Logotipo() = QImage();
    LogoRelatorio() = QImage();
}

void TInfoEmpresa::GetInfoEmpresa()
{
    // Read before Limpa, so a loader that throws leaves the previous values in place. The test
    // avoids calling an empty std::function, which would throw.
    const TRegistroEmpresa r = g_Carregador ? g_Carregador() : TRegistroEmpresa();
    Limpa();
    NomeEmpresa = r.NOME;
    NomeEmpresa2 = r.NOME;
    CNPJ = r.CNPJ;
    GerenciaExecutiva = r.GERENCIAEXECUTIVA;
    Endereco = r.ENDERECO;
    NumeroPredio = r.NUMEROPREDIO;
    Bairro = r.BAIRRO;
    CEP = r.CEP;
    DDD = r.DDD;
    Telefone = r.TELEFONE;
    Fax = r.FAX;
    Email = r.EMAIL;
    CPFTitular = r.CPFTITULAR;
    Titular = r.TITULAR;
    CargoTitular = r.CARGOTITULAR;
    Substituto = r.SUBSTITUTO;
    CargoSubstituto = r.CARGOSUBSTITUTO;
    OficialEmExercicio = r.OFICIALEMEXERCICIO;
    OficioNotas = r.OFICIONOTAS;
    RegistroImoveis = r.REGISTROIMOVEIS;
    RegistroTitulos = r.REGISTROTITULOS;
    RegistroCivil = r.REGISTROCIVIL;
    Protesto = r.PROTESTO;
    CodServentia = r.CODSERVENTIA;
    CodCidade = r.CODCIDADE;
    Cidade = r.Cidade;
    Estado = r.Estado;
    // The texts are already set here. If the first copy throws, the second is not tried and
    // LogoRelatorio stays empty from Limpa.
    try {
        CopiaImagemViaArquivo(Logotipo(), r.Logotipo, IMAGEM_JPEG);
        CopiaImagemViaArquivo(LogoRelatorio(), r.LogoRelatorio, IMAGEM_JPEG);
    } catch (const std::exception& e) {
        CaixaMensagemSistema(QString::fromUtf8(e.what()), QStringLiteral("DUXOR"), MSG_ERRO);
    }
}
