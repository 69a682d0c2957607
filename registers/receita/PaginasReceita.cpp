/*
 * Describes the CPF and CNPJ query pages as tables and reads an answer page by them. A table holds
 * the form's paths and field names, the captions that lead to the results and the phrases that
 * mark a refusal. An answer's HTML first goes through TextosPagina(), which flattens it into a
 * list of texts; LeResposta() and TextoRecusa() then search that list with the same table. A value
 * is found by its position after its caption, so the order of the texts must be kept.
 */
#include "registers/receita/PaginasReceita.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace PaginasReceita {

namespace {

const QString CAMPO_CAPTCHA = QStringLiteral("txtTexto_captcha_serpro_gov_br");

TPaginaReceita MontaCPF()
{
    TPaginaReceita p;
    p.caminhoCaptcha = QStringLiteral("captcha/gerarCaptcha.asp");
    p.caminhoConsulta = QStringLiteral("ConsultaPublicaExibir.asp");
    p.campoDocumento = QStringLiteral("txtCPF");
    p.campoNascimento = QStringLiteral("txtDataNascimento");
    p.campoCaptcha = CAMPO_CAPTCHA;
    p.camposFixos = {{QStringLiteral("Enviar"), QStringLiteral("Consultar")}};
    p.codificacao = QStringLiteral("windows-1252");
    // After the name and the caption come deslocamento, pecas and lista. The 0, 3 of
    // EmissaoComprovante takes up to three texts right after its caption.
    p.campos = {
        {QStringLiteral("Nome"), QStringLiteral("Nome")},
        {QStringLiteral("Situacao"), QStringLiteral("Situação Cadastral")},
        {QStringLiteral("DigitoVerificador"), QStringLiteral("Digito Verificador")},
        {QStringLiteral("EmissaoComprovante"), QStringLiteral("Comprovante emitido às"), 0, 3},
        {QStringLiteral("CodCtrlControle"), QStringLiteral("Código de controle do comprovante")},
    };
    p.campoSucesso = QStringLiteral("Nome");
    p.textosRecusa = {QStringLiteral("caracteres da imagem"), QStringLiteral("CPF incorreto"),
                      QStringLiteral("Data de nascimento informada"), QStringLiteral("não existe"),
                      QStringLiteral("Erro na Consulta")};
    return p;
}

TPaginaReceita MontaCNPJ()
{
    TPaginaReceita p;
    p.caminhoCaptcha = QStringLiteral("captcha/gerarCaptcha.asp");
    p.caminhoConsulta = QStringLiteral("valida.asp");
    p.campoDocumento = QStringLiteral("cnpj");
    p.campoCaptcha = CAMPO_CAPTCHA;
    p.camposFixos = {{QStringLiteral("origem"), QStringLiteral("comprovante")},
                     {QStringLiteral("submit1"), QStringLiteral("Consultar")},
                     {QStringLiteral("search_type"), QStringLiteral("cnpj")}};
    p.codificacao = QStringLiteral("windows-1252");
    // EmpresaTipo skips one text after its caption and takes the next; CNAE2 is a list and runs on
    // to the next caption known here. Dropping a caption from the table can therefore let the
    // value before it run on into that caption's text.
    p.campos = {
        {QStringLiteral("EmpresaTipo"), QStringLiteral("NÚMERO DE INSCRIÇÃO"), 1},
        {QStringLiteral("Abertura"), QStringLiteral("DATA DE ABERTURA")},
        {QStringLiteral("RazaoSocial"), QStringLiteral("NOME EMPRESARIAL")},
        {QStringLiteral("Fantasia"), QStringLiteral("TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)")},
        {QStringLiteral("CNAE1"), QStringLiteral("CÓDIGO E DESCRIÇÃO DA ATIVIDADE ECONÔMICA PRINCIPAL")},
        {QStringLiteral("CNAE2"), QStringLiteral("CÓDIGO E DESCRIÇÃO DAS ATIVIDADES ECONÔMICAS SECUNDÁRIAS"), 0, 1, true},
        {QStringLiteral("NaturezaJuridica"), QStringLiteral("CÓDIGO E DESCRIÇÃO DA NATUREZA JURÍDICA")},
        {QStringLiteral("Endereco"), QStringLiteral("LOGRADOURO")},
        {QStringLiteral("Numero"), QStringLiteral("NÚMERO")},
        {QStringLiteral("Complemento"), QStringLiteral("COMPLEMENTO")},
        {QStringLiteral("CEP"), QStringLiteral("CEP")},
        {QStringLiteral("Bairro"), QStringLiteral("BAIRRO/DISTRITO")},
        {QStringLiteral("Cidade"), QStringLiteral("MUNICÍPIO")},
        {QStringLiteral("UF"), QStringLiteral("UF")},
        {QStringLiteral("EndEletronico"), QStringLiteral("ENDEREÇO ELETRÔNICO")},
        {QStringLiteral("Telefone"), QStringLiteral("TELEFONE")},
        {QStringLiteral("Situacao"), QStringLiteral("SITUAÇÃO CADASTRAL")},
        {QStringLiteral("DataSituacao"), QStringLiteral("DATA DA SITUAÇÃO CADASTRAL")},
    };
    p.campoSucesso = QStringLiteral("RazaoSocial");
    p.textosRecusa = {QStringLiteral("caracteres da imagem"), QStringLiteral("CNPJ incorreto"),
                      QStringLiteral("não existe"), QStringLiteral("Erro na Consulta")};
    return p;
}

// A caption as the page writes it: "Nome:" or "Nome: JOAO" for "Nome".
bool EhRotulo(const QString& p_Texto, const QString& p_Rotulo, QString* p_Resto = nullptr)
{
    // A matching start is not enough: after it must come nothing or a colon. For the caption
    // NÚMERO, the text "NÚMERO DE INSCRIÇÃO" leaves "DE INSCRIÇÃO" and is turned down, while
    // "NÚMERO: 12" is accepted and leaves 12 in p_Resto.
    if (!p_Texto.startsWith(p_Rotulo, Qt::CaseInsensitive))
        return false;
    QString resto = p_Texto.mid(p_Rotulo.size()).trimmed();
    if (resto.isEmpty()) {
        if (p_Resto)
            p_Resto->clear();
        return true;
    }
    if (!resto.startsWith(QLatin1Char(':')))
        return false;
    if (p_Resto)
        *p_Resto = resto.mid(1).trimmed();
    return true;
}

// Tries the captions of the whole table, not just the one being read, so that a value ends where
// another result begins.
bool EhAlgumRotulo(const TPaginaReceita& p_Pagina, const QString& p_Texto)
{
    for (const TCampoResposta& c : p_Pagina.campos)
        if (EhRotulo(p_Texto, c.rotulo))
            return true;
    return false;
}

}  // namespace

const TPaginaReceita& CPF()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TPaginaReceita p = MontaCPF();
    return p;
}

const TPaginaReceita& CNPJ()
{
    static const TPaginaReceita p = MontaCNPJ();
    return p;
}

QStringList TextosPagina(const QString& p_Html)
{
    QString html = p_Html;
    static const QRegularExpression semConteudo(QStringLiteral("<(script|style)\\b.*?</\\1\\s*>"),
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression comentario(QStringLiteral("<!--.*?-->"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression marca(QStringLiteral("<[^>]*>"));
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    // Scripts and styles go with their contents, which the split at the tags would otherwise leave
    // behind as texts. Comments also go before the split, because a greater-than sign inside one
    // would end the tag pattern early and let the rest through.
    html.remove(semConteudo);
    html.remove(comentario);
    QStringList textos;
    for (QString t : html.split(marca)) {
        // Entities are decoded after the split, so an escaped less-than sign becomes text instead
        // of opening a tag.
        if (t.contains(QLatin1Char('&')))
            t = QTextDocumentFragment::fromHtml(t).toPlainText();
        // The blanks pattern runs without Unicode properties and does not match a no-break space,
        // so that one is made a plain blank first.
        t.replace(QChar(0xA0), QLatin1Char(' '));
        t = t.replace(brancos, QStringLiteral(" ")).trimmed();
        if (!t.isEmpty())
            textos << t;
    }
    return textos;
}

QHash<QString, QString> LeResposta(const TPaginaReceita& p_Pagina, const QStringList& p_Textos)
{
    QHash<QString, QString> valores;
    for (const TCampoResposta& c : p_Pagina.campos) {
        // The first text that matches the caption settles the result. If no value follows it, an
        // empty string is stored, which differs from the missing entry of a caption that was not
        // found.
        for (int i = 0; i < p_Textos.size(); ++i) {
            QString resto;
            if (!EhRotulo(p_Textos[i], c.rotulo, &resto))
                continue;
            QStringList partes;
            if (!resto.isEmpty() && c.deslocamento == 0)
                partes << resto;
            // Text beside the caption counts as the first one after it. With the caption at 4 and
            // deslocamento 1, a bare caption starts the value at 4 + 1 + 1 = 6, one with text
            // beside it at 4 + 1 + 0 = 5.
            int j = i + 1 + (resto.isEmpty() ? c.deslocamento : c.deslocamento - 1);
            const int quantas = c.lista ? p_Textos.size() : c.pecas;
            // A caption where the value should be: the page left the value empty.
            while (partes.size() < quantas && j < p_Textos.size() && !EhAlgumRotulo(p_Pagina, p_Textos[j]))
                partes << p_Textos[j++];
            valores.insert(c.nome, partes.join(c.lista ? QStringLiteral("\n") : QStringLiteral(" ")));
            break;
        }
    }
    return valores;
}

QString TextoRecusa(const TPaginaReceita& p_Pagina, const QStringList& p_Textos)
{
    // The refusals in the table's order: the more telling ones come first.
    for (const QString& r : p_Pagina.textosRecusa)
        for (const QString& t : p_Textos)
            if (t.contains(r, Qt::CaseInsensitive))
                return t;
    return {};
}

}  // namespace PaginasReceita
