// The certificate file of a death or stillbirth entry for the CRC site.
#include "entries/comum/CertidaoCRC.h"
#include "core/base/EstadoCivil.h"
#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Processando.h"
#include "death/DadosObito.h"
#include "death/ObitoCTR.h"
#include "death/TextosObito.h"
#include "documents/redacao/Extenso.h"
#include "documents/redacao/NomesFrases.h"
#include "shell/empresa/InfoEmpresa.h"
#include "entries/comum/RegrasRegistroCivil.h"

namespace {

// The registry number of an entry sent without one: built, then stored in its row.
QString NovaMatricula(const TObitoCTR& o)
{
    // The species, chosen by the NATIMORTO flag, serves both building and storing, so the number
    // and the row it is saved to belong to the same kind of entry.
    const TEspecieRegistro& especie = TObitoCTR::Especie(o.NATIMORTO);
    const QString matricula = RegrasRegistroCivil::MontaMatriculaRegistro(
        especie, o.DATAREGISTRO, o.CODLOCALIDADE, o.LIVROOBITO, o.FOLHAOBITO, o.ORDEMOBITO);
    RegrasRegistroCivil::GravaMatriculaRegistro(especie, o.CODOBITO, matricula);
    return matricula;
}

// Answers the first document found in the order RG, CNH, RNE, CTPS, or an empty text when none has
// a number. An entry with both CNH and CTPS shows just the CNH.
QString DocumentoIdentificacao(const TObitoCTR& o)
{
    if (!Apara(o.RG_NUMERO).isEmpty())
        return QStringLiteral("RG nº ") + MontaNumeroOrgaoUF(o.RG_NUMERO, o.RG_SIGLAORGAO, o.RG_UF);
    if (!Apara(o.CNH).isEmpty())
        return QStringLiteral("CNH nº ") + Apara(o.CNH) +
               (Apara(o.CNH_UF).isEmpty() ? QString() : QLatin1Char('/') + Apara(o.CNH_UF));
    if (!Apara(o.RNE).isEmpty())
        return QStringLiteral("RNE nº ") + Apara(o.RNE);
    if (!Apara(o.CTPS_NUMERO).isEmpty())
        return QStringLiteral("CTPS nº ") + DescricaoCTPS(o.CTPS_NUMERO, o.CTPS_SERIE, o.CTPS_UF, o.CTPS_EMISSAO);
    return QString();
}

// Joins the parents' names, the street address and the city of residence into one text, leaving
// out the parts that are blank.
QString ResidenciaFiliacao(const TObitoCTR& o, const TDadosAdicionaisObito& a)
{
    QString texto = Apara(o.NOMEPAI);
    // With both parents named this gives "A e B. "; with the mother alone, "B. ".
    if (!Apara(o.NOMEMAE).isEmpty())
        texto += (texto.isEmpty() ? QString() : QStringLiteral(" e ")) + Apara(o.NOMEMAE) + QStringLiteral(". ");
    // Number, complement and district are added just when there is a street, since they mean
    // nothing alone. The flag also picks the wording of the city below.
    const bool endereco = !Apara(o.ENDERECO).isEmpty();
    if (endereco) {
        texto += Apara(o.ENDERECO);
        if (!Apara(o.NUMEROPREDIO).isEmpty())
            texto += QStringLiteral(", Nº ") + Apara(o.NUMEROPREDIO);
        if (!Apara(o.COMPLEMENTO).isEmpty())
            texto += QStringLiteral(" - ") + Apara(o.COMPLEMENTO);
        if (!Apara(o.BAIRRO).isEmpty())
            texto += QStringLiteral(", ") + Apara(o.BAIRRO);
    }
    // After a street the city continues the sentence with ", na cidade de "; without one it opens
    // its own, "Residente na cidade de ".
    if (!Apara(a.CidadeRes).isEmpty())
        texto += (endereco ? QStringLiteral(", na cidade de ") : QStringLiteral("Residente na cidade de ")) +
                 a.CidadeRes + QLatin1Char('/') + a.UFRes;
    return texto;
}

// Cemetery name and city, such as "X, na cidade de Y/SP". Without a name the city stands alone,
// with no leading joiner.
QString Cemiterio(const TDadosAdicionaisObito& a)
{
    QString texto = Apara(a.NomeCemiterio);
    if (!Apara(a.CidadeCemiterio).isEmpty())
        texto += (texto.isEmpty() ? QString() : QStringLiteral(", na cidade de ")) + a.CidadeCemiterio +
                 QLatin1Char('/') + a.UFCemiterio;
    return texto;
}

// The sentences between the book sentence and the annotations: benefit and
// presented certificate, then goods, testament, reservist and children.
QString FrasesObservacoes(const TObitoCTR& o, const TDadosCartorioCertidao& c)
{
    using namespace TextosObito;
    const QString genero = Genero(o);
    QString frase = FraseBeneficioINSS(o);
    const QString certidao = CertidaoAbreviada(o);
    if (!certidao.isEmpty()) {
        // The certificate continues the benefit sentence when there is one and otherwise opens a
        // sentence of its own, hence the choice between "Era portador" and ", portador".
        frase += (frase.isEmpty() ? QStringLiteral("Era portador") : QStringLiteral(", portador")) + Sufixo(o) +
                 QStringLiteral(" da ") + certidao;
        // The issuing office is named just when the entry points to one; code 0 means that c has
        // nothing useful to add.
        if (o.CODCARTORIO > 0)
            frase += QStringLiteral(" do ") + c.NomeCartorio + QStringLiteral(" - ") + c.CidadeCartorio +
                     QLatin1Char('/') + c.UFCartorio;
    }
    // Benefit and certificate share a single full stop, placed after both have had their chance to
    // add text.
    if (!frase.isEmpty())
        frase += QStringLiteral(". ");
    // Appends straight to frase, captured by reference, so the order of the calls is the order of
    // the sentences. A code other than S, N or I, an empty one included, adds nothing.
    auto simNao = [&frase](const QString& p_Codigo, const char* p_Sim, const char* p_Nao, const char* p_Ignora) {
        if (p_Codigo == QLatin1String("S"))
            frase += QString::fromUtf8(p_Sim);
        else if (p_Codigo == QLatin1String("N"))
            frase += QString::fromUtf8(p_Nao);
        else if (p_Codigo == QLatin1String("I"))
            frase += QString::fromUtf8(p_Ignora);
    };
    simNao(o.DEIXOUBENS, "Deixou bens. ", "Não deixou bens. ", "Ignora-se se deixou bens. ");
    simNao(o.DEIXOUTESTAMENTO, "Deixou testamento. ", "Não deixou testamento. ", "Ignora-se se deixou testamento. ");
    // The reservist sentence is written for men alone; for another sex the stored code is ignored.
    if (o.SEXO == QLatin1String("M"))
        simNao(o.ERARESERVISTA, "Era reservista. ", "Não era reservista. ", "Ignora-se se era reservista. ");
    // The gender letter is used twice: "o" gives "O falecido" and "a" gives "A falecida".
    const QString falecido = genero.toUpper() + QStringLiteral(" falecid") + genero;
    // Written out rather than sent through simNao because the "S" sentence carries the list of
    // children from the entry.
    if (o.DEIXOUFILHOS == QLatin1String("S"))
        frase += falecido + QStringLiteral(" deixou filho(s): ") + Apara(o.RELACAODEFILHOS) + QLatin1Char(' ');
    else if (o.DEIXOUFILHOS == QLatin1String("N"))
        frase += falecido + QStringLiteral(" não deixou filho(s). ");
    else if (o.DEIXOUFILHOS == QLatin1String("I"))
        frase += QStringLiteral("Ignora-se se deixou filho(s). ");
    return frase;
}

}  // namespace

// Loads the entry, gives it a registry number if it lacks one, composes the longer texts and then
// has the XML built and saved. Answers an empty text when the entry is not found, otherwise what
// GravaEAnunciaCertidaoCRC answers.
QString TObitoCTR::GeraXMLObito_CRC(int p_CodObito)
{
    using namespace TextosObito;
    std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(nullptr, QStringLiteral("Montando arquivo..."), true, 100));
    const QString codigo = QString::number(p_CodObito);
    const auto o = CarregaObjeto(codigo);
    // The loaded code is compared with the requested one to detect a missing row. Codes of zero or
    // less are refused as well, since a blank object could hold the same 0 that was asked for.
    if (o->CODOBITO != p_CodObito || p_CodObito <= 0) {
        // The progress window is closed before the message is shown; the same holds before the
        // final announcement.
        progresso.reset();
        ExibeMensagem(0, QStringLiteral("Registro de óbito não localizado."), MSG_INFORMACAO);
        return QString();
    }
    const QString averbacoes = TextoAverbacoes(p_CodObito);
    GravaLog(QStringLiteral("Certidão Óbito XML CRC: Carregando dados ") + codigo, TInfoConexao::LogAtivo);
    AvancaProcessando(10);
    // The new number is saved in the row and also set in the loaded object, because the
    // "matricula" element below reads the object. It stays saved even if a later step fails.
    if (Apara(o->MATRICULA).isEmpty())
        o->MATRICULA = NovaMatricula(*o);
    AvancaProcessando(10);

    const auto adicionais = TDadosAdicionaisObito::CarregaDadosAdicionaisObito(p_CodObito);
    const TDadosAdicionaisObito& a = *adicionais;
    const auto cartorio = CartorioCertidao(*o);
    QString estadoCivil = DescricaoEstadoCivil(o->ESTADOCIVILFALECIDO,
                                               o->SEXO == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("F"));
    if (!Apara(o->IDADE).isEmpty())
        estadoCivil += QStringLiteral(", com ") + Apara(o->IDADE) + DescricaoUnidadeVida(o->IDADE, o->UDVIDA) +
                       QStringLiteral(" de idade");
    QString falecimento = DataPorExtenso(o->DATAOBITO);
    // The null flag, not the value, tells an unknown hour from midnight. 14:30 is written " às
    // 14H30".
    if (!o->HORAOBITO_IS_NULL)
        falecimento += QStringLiteral(" às ") + o->HORAOBITO.Hora().toString(QStringLiteral("hh")) + QLatin1Char('H') +
                       o->HORAOBITO.Hora().toString(QStringLiteral("mm"));
    QString local = LocalObito(*o, false);
    // The city is added just after a known place, so the text never begins with a comma.
    if (!local.isEmpty() && !Apara(a.CidadeObito).isEmpty())
        local += QStringLiteral(", ") + a.CidadeObito + QLatin1Char('/') + a.UFObito;
    // Book 12, page 34 and entry 567 give "Certidão extraída do livro C-12, Fls 34, Termo 567. ".
    // This opens the observations, before the sentences about the deceased.
    const QString livro = QStringLiteral("Certidão extraída do livro C-") + QString::number(o->LIVROOBITO) +
                          QStringLiteral(", Fls ") + QString::number(o->FOLHAOBITO) + QStringLiteral(", Termo ") +
                          QString::number(o->ORDEMOBITO) + QStringLiteral(". ");
    // The observation goes once, first, as in the other kinds' files.
    const QString observacoes =
        TextoObservacoesCRC(o->OBSERVACAO, livro + FrasesObservacoes(*o, *cartorio), averbacoes);
    AvancaProcessando(10);

    // The two functions receive the XML writer and capture the locals by reference, so the texts
    // prepared above must stay alive until this call returns. Elements are written in the order of
    // the calls.
    const QByteArray bytes = MontaCertidaoCRC(
        TInfoEmpresa::CodServentia,
        [&](TXmlCRC& x) {
            x.Elemento("nome_falecido", o->NOME);
            // A missing CPF is stated in words instead of leaving the element empty.
            x.Elemento("cpf_registrado", Apara(o->CPF).isEmpty() ? QStringLiteral("SEM INFORMAÇÃO") : o->CPF);
            x.Elemento("matricula", o->MATRICULA);
            x.Elemento("sexo", o->SEXO == QLatin1String("F") ? QStringLiteral("FEMININO") : QStringLiteral("MASCULINO"));
            x.Elemento("cor", DescricaoCorRaca(o->RACA_COR));
            x.Elemento("estado_civil_idade", estadoCivil);
            x.Elemento("naturalidade", a.CidadeNasc + QLatin1Char('/') + a.UFNasc);
            x.Elemento("documento_identificacao", DocumentoIdentificacao(*o));
            // Written empty: the element is present but this entry supplies no value for it.
            x.Elemento("matricula_nascimento", QString());
            // Any code besides S and N, an empty one included, is reported as IGNORADO.
            x.Elemento("eleitor", o->ERAELEITOR == QLatin1String("S")   ? QStringLiteral("SIM")
                                  : o->ERAELEITOR == QLatin1String("N") ? QStringLiteral("NÃO")
                                                                         : QStringLiteral("IGNORADO"));
            x.Elemento("residencia_filiacao", ResidenciaFiliacao(*o, a));
            x.Elemento("data_hora_falecimento_extenso", falecimento);
            x.Elemento("data_falecimento", TextoDataDocumento(o->DATAOBITO));
            x.Elemento("local_falecimento", local);
            x.Elemento("causa_morte", o->CAUSAMORTE);
            x.Elemento("cemiterio", Cemiterio(a));
            x.Elemento("declarante", o->DECLARANTE);
            x.Elemento("nome_numero_medico", Medicos(*o));
            x.Elemento("observacoes_averbacoes", observacoes);
        },
        [&](TXmlCRC& x) { x.Registrado("registrado", DocumentosCadastro(*o, a), o->CEP); });
    AvancaProcessando(30);
    progresso.reset();
    return GravaEAnunciaCertidaoCRC(QStringLiteral("OBITO"), o->NOME, bytes);
}
