/*
 * Holds the doctors, places of death and declarants in memory and keeps their files in step.
 * Carrega parses the lines into entries and keeps a second copy of them; GravaManutencao compares
 * that copy with the list to learn what was taken out, and removes just those lines from the file
 * as it stands then. Acrescenta tests for duplicates against the entries in memory, so the list
 * has to be loaded first for the file's entries to count. New entries go to the end, which leaves
 * the positions already handed out valid.
 */
#include "registers/listas/ListasLocais.h"

#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "registers/listas/ArquivoLista.h"

#include <QDate>
#include <QDir>

#include <algorithm>

namespace {

const QChar SEPARADOR = QLatin1Char('|');

// Trimmed again after the cut, which may end on a blank: "ANA MARIA" cut to 4 gives "ANA", not
// "ANA ". Cutting a value a second time therefore changes nothing, and an entry written back
// compares equal when read again.
QString Corta(const QString& p_Texto, int p_Tamanho) { return Apara(Apara(p_Texto).left(p_Tamanho)); }

// dd/mm/yyyy; the zero date as day zero of the scale, which reads back as zero.
QString TextoData(TDateTime p_Data)
{
    return p_Data.Vazia() ? QStringLiteral("30/12/1899") : p_Data.Data().toString(QStringLiteral("dd/MM/yyyy"));
}

TDateTime DataDeTexto(const QString& p_Texto)
{
    // Empty text or an impossible day such as 31/02/2020 gives the empty date rather than an
    // error.
    const QDate d = QDate::fromString(Apara(p_Texto), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? TDateTime::DeData(d) : TDateTime();
}

QStringList Aparados(const QStringList& p_Campos)
{
    QStringList r;
    for (const QString& c : p_Campos)
        r << Apara(c);
    return r;
}

// A change the file did not take is said to the clerk, with why: the line
// is never lost without a word.
bool AlteraArquivo(const QString& p_Arquivo, const std::function<void(QStringList&)>& p_Altera)
{
    QString motivo;
    if (ArquivoLista::Altera(p_Arquivo, p_Altera, &motivo))
        return true;
    ExibeMensagem(0,
                  QStringLiteral("Não foi possível gravar a lista %1: %2.")
                      .arg(QDir::toNativeSeparators(p_Arquivo), motivo),
                  MSG_AVISO);
    return false;
}

template <class T>
std::optional<T> DaLinha(const QString& p_Linha)
{
    // Empty fields between separators are kept by split, so the later fields hold their positions.
    return T::DeCampos(Apara(p_Linha).split(SEPARADOR));
}

}  // namespace

std::optional<TMemoryMedicos> TMemoryMedicos::DeCampos(const QStringList& c)
{
    // Such a line is left out of the list, but GravaManutencao still keeps it in the file.
    if (c.size() < 2 || Apara(c[0]).isEmpty() || Apara(c[1]).isEmpty())
        return std::nullopt;
    return TMemoryMedicos{Corta(c[0], 100), Corta(c[1], 13)};
}

QStringList TMemoryMedicos::Campos() const { return {NOME, CRM}; }

std::optional<TMemoryLocalObito> TMemoryLocalObito::DeCampos(const QStringList& c)
{
    if (c.size() < 6 || Apara(c[0]).isEmpty() || Apara(c[1]).isEmpty() || Apara(c[5]).isEmpty())
        return std::nullopt;
    // The code is normalised through a number: "0123" becomes "123", and text that is not a number
    // becomes "0", which the screen shows as no city.
    bool inteiro = false;
    const int cidade = Apara(c[5]).toInt(&inteiro);
    return TMemoryLocalObito{Corta(c[0], 100), Corta(c[1], 50), Corta(c[2], 6), Corta(c[3], 15), Corta(c[4], 30),
                             QString::number(inteiro ? cidade : 0)};
}

QStringList TMemoryLocalObito::Campos() const
{
    return {ESTABELECIMENTO, ENDERECO, NUMEROPREDIO, COMPLEMENTO, BAIRRO, CODCIDADE};
}

std::optional<TMemoryDeclarantes> TMemoryDeclarantes::DeCampos(const QStringList& p_Campos)
{
    // The older lines have the first ten fields only.
    QStringList c = p_Campos;
    if (c.size() == 10)
        while (c.size() < 16)
            c << QString();
    // Ten fields were just filled up to sixteen; a line with 11 to 15 fits neither form and is
    // skipped. Fields past the sixteenth are ignored.
    if (c.size() < 16 || Apara(c[0]).isEmpty())
        return std::nullopt;
    TMemoryDeclarantes d;
    d.NOMEDECLARANTE = Corta(c[0], 60);
    d.DDD = Corta(c[1], 2);
    d.TELEFONE = Corta(c[2], 9);
    d.RG_NUMERO = Corta(c[3], 14);
    d.RG_SIGLAORGAO = Corta(c[4], 25);
    d.RG_UF = Corta(c[5], 2);
    d.CNH = Corta(c[6], 11);
    d.CPF = Corta(c[7], 11);
    d.QUALIFICACAO = Corta(c[8], 150);
    d.ENDERECO = Corta(c[9], 120);
    d.DECL_CNH_UF = Corta(c[10], 2);
    d.DECL_CTPS_NUM = Corta(c[11], 10);
    d.DECL_CTPS_SERIE = Corta(c[12], 5);
    d.DECL_CTPS_UF = Corta(c[13], 2);
    d.DECL_RG_EXPEDICAO = DataDeTexto(c[14]);
    d.DECL_CNH_EXPEDICAO = DataDeTexto(c[15]);
    // TextoData writes an empty date as day zero, which DataDeTexto reads as a valid date, so it
    // is turned back into the empty date here.
    if (d.DECL_RG_EXPEDICAO.Data() == TDateTime::DataBase())
        d.DECL_RG_EXPEDICAO = TDateTime();
    if (d.DECL_CNH_EXPEDICAO.Data() == TDateTime::DataBase())
        d.DECL_CNH_EXPEDICAO = TDateTime();
    return d;
}

QStringList TMemoryDeclarantes::Campos() const
{
    return {NOMEDECLARANTE,  DDD,           TELEFONE,        RG_NUMERO,    RG_SIGLAORGAO,
            RG_UF,           CNH,           CPF,             QUALIFICACAO, ENDERECO,
            DECL_CNH_UF,     DECL_CTPS_NUM, DECL_CTPS_SERIE, DECL_CTPS_UF, TextoData(DECL_RG_EXPEDICAO),
            TextoData(DECL_CNH_EXPEDICAO)};
}

// Decides whether a declarant being added is already known. GravaManutencao compares with
// operator== over all sixteen fields instead, so removing an entry does not take the line of the
// same person with another phone number.
bool TMemoryDeclarantes::Duplicado(const TMemoryDeclarantes& o) const
{
    return NOMEDECLARANTE == o.NOMEDECLARANTE && CPF == o.CPF && CNH == o.CNH && RG_NUMERO == o.RG_NUMERO &&
           RG_SIGLAORGAO == o.RG_SIGLAORGAO && RG_UF == o.RG_UF;
}

// Both copies are cleared first, so a file that cannot be created or read leaves an empty list and
// no names.
template <class T>
QStringList TListaLocal<T>::Carrega()
{
    m_Itens.clear();
    m_Carregados.clear();
    QStringList nomes;
    if (!ArquivoLista::CriaVazio(Arquivo()))
        return nomes;
    QStringList linhas;
    if (!ArquivoLista::Le(Arquivo(), linhas))
        return nomes;
    for (const QString& linha : linhas) {
        const std::optional<T> item = DaLinha<T>(linha);
        // A skipped line gives neither an entry nor a name, which keeps the two in step: with
        // three lines and the second one bad, names 0 and 1 belong to entries 0 and 1.
        if (!item)
            continue;
        m_Itens.push_back(*item);
        nomes << item->Campos().first();
    }
    m_Carregados = m_Itens;
    return nomes;
}

template <class T>
bool TListaLocal<T>::Acrescenta(const QStringList& p_Campos)
{
    const QStringList campos = Aparados(p_Campos);
    const std::optional<T> item = T::DeCampos(campos);
    if (!item)
        return false;
    // The comparison uses the cut values: two doctors with the same CRM whose names differ after
    // the hundredth character count as one.
    if (std::any_of(m_Itens.begin(), m_Itens.end(), [&](const T& i) { return i.Duplicado(*item); }))
        return false;
    // The entry joins the list before the file is tried, so after a failed write it is still
    // offered until the next load.
    m_Itens.push_back(*item);
    return AlteraArquivo(Arquivo(), [&](QStringList& p_Linhas) { p_Linhas << campos.join(SEPARADOR); });
}

// Works by counting equal entries. With A, B, A loaded and one A left in the list, the first A is
// matched, while B and the second A count as removed. Reading the file from its end then drops the
// last A and B and keeps the first A.
template <class T>
bool TListaLocal<T>::GravaManutencao()
{
    // What the clerk took out: the loaded entries no longer in the list.
    std::vector<T> removidos;
    std::vector<T> restantes = m_Itens;
    for (const T& carregado : m_Carregados) {
        auto resta = std::find(restantes.begin(), restantes.end(), carregado);
        // A matched entry is used up, so an equal one loaded later needs a match of its own.
        if (resta != restantes.end())
            restantes.erase(resta);
        else
            removidos.push_back(carregado);
    }
    const bool gravou = AlteraArquivo(Arquivo(), [&](QStringList& p_Linhas) {
        // Of two equal lines the later goes, as the clerk's list drops the later entry.
        QStringList novas;
        for (auto l = p_Linhas.crbegin(); l != p_Linhas.crend(); ++l) {
            const std::optional<T> item = DaLinha<T>(*l);
            auto removido = item ? std::find(removidos.begin(), removidos.end(), *item) : removidos.end();
            if (removido != removidos.end()) {
                // One removal takes out one line; further equal lines stay, such as one added by
                // another workstation.
                removidos.erase(removido);
                continue;
            }
            // Prepending restores the file's order after the backward walk. A line that parses is
            // written with its fields cut to size, one that does not is kept as it is.
            novas.prepend(item ? item->Campos().join(SEPARADOR) : *l);
        }
        p_Linhas = novas;
    });
    // Emptied even when the write failed; the next Carrega brings back what the file holds.
    m_Itens.clear();
    m_Carregados.clear();
    return gravou;
}

// The template's longer methods are defined in this file, so other files can link to them just for
// the types named here. A new entry type needs its own line.
template class TListaLocal<TMemoryMedicos>;
template class TListaLocal<TMemoryLocalObito>;
template class TListaLocal<TMemoryDeclarantes>;

TListasLocais::TListasLocais(const QString& p_Pasta)
{
    QString pasta = p_Pasta;
    if (pasta.isEmpty()) {
        // The file-server folder resolved at start-up, as this workstation reaches it.
        try {
            pasta = TInfoConexao::PastaSistemaLocal();
        } catch (const std::exception&) {
            pasta = PastaPrograma();
        }
    }
    // Arquivo() joins folder and file name with nothing between them, so pasta has to end with a
    // separator.
    ListaMedicos.DefinePasta(pasta);
    ListaLocaisObito.DefinePasta(pasta);
    ListaDeclarantes.DefinePasta(pasta);
}

QString TListasLocais::RetornaCRMMedido(int p_Posicao) const
{
    const TMemoryMedicos* m = ListaMedicos.Item(p_Posicao);
    return m ? m->CRM.left(13) : QString();
}

void TListasLocais::GravaMedicoCRM(const QString& p_Nome, const QString& p_CRM)
{
    // A doctor has no required field: an empty name or CRM is kept as given.
    const TMemoryMedicos m{Corta(p_Nome, 100), Corta(p_CRM, 13)};
    auto& itens = ListaMedicos.Itens();
    if (std::any_of(itens.begin(), itens.end(), [&](const TMemoryMedicos& i) { return i.Duplicado(m); }))
        return;
    // Acrescenta refuses an entry lacking either value, so an incomplete one is added by hand
    // below. Its line, such as "|123", stays in the file but Carrega passes over it, so the entry
    // is offered until the next load.
    if (!m.NOME.isEmpty() && !m.CRM.isEmpty()) {
        ListaMedicos.Acrescenta({p_Nome, p_CRM});
        return;
    }
    itens.push_back(m);
    AlteraArquivo(ListaMedicos.Arquivo(),
                  [&](QStringList& p_Linhas) { p_Linhas << Apara(p_Nome) + SEPARADOR + Apara(p_CRM); });
}

void TListasLocais::GravaLocalObito(const QString& p_Estabelecimento, const QString& p_Endereco,
                                    const QString& p_NumeroPredio, const QString& p_Complemento,
                                    const QString& p_Bairro, const QString& p_CodCidade)
{
    if (Apara(p_Estabelecimento).isEmpty() || Apara(p_Endereco).isEmpty())
        return;
    ListaLocaisObito.Acrescenta({p_Estabelecimento, p_Endereco, p_NumeroPredio, p_Complemento, p_Bairro, p_CodCidade});
}

void TListasLocais::GravaDeclarante(const TMemoryDeclarantes& p_Declarante)
{
    if (Apara(p_Declarante.NOMEDECLARANTE).isEmpty())
        return;
    // Going through text fields lets DeCampos cut the values and read the dates as it does for a
    // line of the file, so the entry in memory equals the one a later load gives, apart from rows
    // too long for their fields.
    ListaDeclarantes.Acrescenta(p_Declarante.Campos());
}
