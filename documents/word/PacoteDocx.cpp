/*
 * Holds a DOCX, which is a ZIP of parts, in memory: raw bytes by part name, XML trees parsed on
 * first request, and the order of the entries. Carrega fills the bytes, Xml turns a part into a
 * tree that callers edit in place, and Grava writes the trees back over the bytes before building
 * a new archive. Once a part has a tree, the tree is what gets saved. The relationship and content
 * type methods edit such trees too, so their changes reach the disk only with Grava. Part names
 * carry no leading slash.
 */
#include "documents/word/PacoteDocx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>
#include <zip.h>

#include <sstream>

namespace {

const char* const TipoRelacoes = "application/vnd.openxmlformats-package.relationships+xml";

// Keeps the final slash so a name can be appended: "word/document.xml" gives "word/", and a part
// at the root gives an empty string.
QString Pasta(const QString& p_Parte)
{
    const qsizetype barra = p_Parte.lastIndexOf(QLatin1Char('/'));
    return barra < 0 ? QString() : p_Parte.left(barra + 1);
}

// Resolves "../x" and "./" against the folder of the source part.
QString ResolveAlvo(const QString& p_Origem, const QString& p_Alvo)
{
    // A leading slash means the package root; it is cut because the part names used as keys have
    // none.
    if (p_Alvo.startsWith(QLatin1Char('/')))
        return p_Alvo.mid(1);
    QStringList partes = (Pasta(p_Origem) + p_Alvo).split(QLatin1Char('/'));
    QStringList r;
    for (const QString& p : partes) {
        // From "word/document.xml", "../customXml/item1.xml" loses "word" and becomes
        // "customXml/item1.xml". A ".." above the root is ignored.
        if (p == QLatin1String(".."))
            r.isEmpty() ? void() : r.removeLast();
        else if (p != QLatin1String(".") && !p.isEmpty())
            r << p;
    }
    return r.join(QLatin1Char('/'));
}

}  // namespace

TPacoteDocx::TPacoteDocx() = default;
TPacoteDocx::~TPacoteDocx() = default;

bool TPacoteDocx::Carrega(const QString& p_Arquivo, QString* p_Erro)
{
    // The former contents go first, so a failed load does not bring them back. Trees handed out by
    // Xml are destroyed here.
    m_Bytes.clear();
    m_Xml.clear();
    m_Ordem.clear();
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(p_Arquivo).constData(), ZIP_RDONLY, &erro);
    if (!z) {
        if (p_Erro)
            *p_Erro = QStringLiteral("O arquivo não é um documento do Word (DOCX): ") + p_Arquivo;
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(z, 0);
    bool ok = true;
    for (zip_int64_t i = 0; i < n && ok; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, i, 0, &st) != 0) {
            ok = false;
            break;
        }
        const QString nome = QString::fromUtf8(st.name);
        // Entries ending in a slash are folders and hold no data.
        if (nome.endsWith(QLatin1Char('/')))
            continue;
        // Left uninitialized because the read must fill it whole; a shorter read fails the load
        // below.
        QByteArray dados(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen_index(z, i, 0);
        if (!f) {
            ok = false;
            break;
        }
        const zip_int64_t lidos = st.size ? zip_fread(f, dados.data(), st.size) : 0;
        zip_fclose(f);
        if (lidos != static_cast<zip_int64_t>(st.size)) {
            ok = false;
            break;
        }
        m_Bytes[nome] = dados;
        m_Ordem << nome;
    }
    zip_close(z);
    // Being a ZIP is not enough: without the main document part and the content type list it is
    // refused as not a Word file.
    if (!ok || !Existe(QStringLiteral("word/document.xml")) || !Existe(QStringLiteral("[Content_Types].xml"))) {
        if (p_Erro)
            *p_Erro = QStringLiteral("O arquivo não é um documento do Word (DOCX): ") + p_Arquivo;
        return false;
    }
    return true;
}

bool TPacoteDocx::Grava(const QString& p_Arquivo, QString* p_Erro)
{
    for (auto& [nome, xml] : m_Xml) {
        std::ostringstream saida;
        // format_raw adds no indentation, which would put extra white space between the elements.
        xml->save(saida, "", pugi::format_raw, pugi::encoding_utf8);
        const std::string s = saida.str();
        m_Bytes[nome] = QByteArray(s.data(), static_cast<qsizetype>(s.size()));
    }
    // The archive is built beside the target, so a failure while writing leaves the existing
    // document untouched.
    const QString temporario = p_Arquivo + QStringLiteral(".gravando");
    QFile::remove(temporario);
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(temporario).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    bool ok = z != nullptr;
    // [Content_Types].xml first, as readers of the format expect.
    QStringList ordem = m_Ordem;
    ordem.removeAll(QStringLiteral("[Content_Types].xml"));
    ordem.prepend(QStringLiteral("[Content_Types].xml"));
    for (const QString& nome : ordem) {
        if (!ok)
            break;
        const QByteArray& dados = m_Bytes[nome];
        // The 0 leaves the buffer with us, and libzip reads it only in zip_close. The bytes in
        // m_Bytes must therefore stay unchanged until then.
        zip_source_t* src = zip_source_buffer(z, dados.constData(), static_cast<zip_uint64_t>(dados.size()), 0);
        if (!src || zip_file_add(z, nome.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            if (src)
                zip_source_free(src);
            ok = false;
        }
    }
    if (z) {
        if (!ok)
            zip_discard(z);
        else if (zip_close(z) != 0) {
            // A failed zip_close does not release the archive handle, so it has to be discarded as
            // well.
            zip_discard(z);
            ok = false;
        }
    }
    if (ok) {
        // QFile::rename does not replace an existing file, so the target has to go first.
        QFile::remove(p_Arquivo);
        ok = QFile::rename(temporario, p_Arquivo);
    }
    if (!ok) {
        QFile::remove(temporario);
        if (p_Erro)
            *p_Erro = QStringLiteral("Não foi possível gravar o documento: ") + p_Arquivo;
    }
    return ok;
}

bool TPacoteDocx::Existe(const QString& p_Parte) const
{
    return m_Bytes.count(p_Parte) > 0;
}

// Returns the same tree on every call until the part is redefined, and null when the part is
// missing or is not well-formed XML. The package owns it: DefineBytes, DefineXml on that part or a
// new Carrega makes the pointer invalid.
pugi::xml_document* TPacoteDocx::Xml(const QString& p_Parte)
{
    auto it = m_Xml.find(p_Parte);
    if (it != m_Xml.end())
        return it->second.get();
    auto b = m_Bytes.find(p_Parte);
    if (b == m_Bytes.end())
        return nullptr;
    auto doc = std::make_unique<pugi::xml_document>();
    // parse_ws_pcdata keeps text made only of spaces, which the default would drop and so join
    // words standing in separate runs. parse_declaration keeps the XML declaration for the save.
    const auto r = doc->load_buffer(b->second.constData(), static_cast<size_t>(b->second.size()),
                                    pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration,
                                    pugi::encoding_utf8);
    if (!r)
        return nullptr;
    auto* p = doc.get();
    m_Xml[p_Parte] = std::move(doc);
    return p;
}

// Gives the stored bytes, so edits made in a tree show up here only after Grava. A missing part
// and an empty one look the same.
QByteArray TPacoteDocx::Bytes(const QString& p_Parte) const
{
    auto b = m_Bytes.find(p_Parte);
    return b == m_Bytes.end() ? QByteArray() : b->second;
}

void TPacoteDocx::DefineBytes(const QString& p_Parte, const QByteArray& p_Dados)
{
    // An old tree would otherwise overwrite the new bytes at the next Grava.
    m_Xml.erase(p_Parte);
    if (!Existe(p_Parte))
        m_Ordem << p_Parte;
    m_Bytes[p_Parte] = p_Dados;
}

void TPacoteDocx::DefineXml(const QString& p_Parte, std::unique_ptr<pugi::xml_document> p_Xml)
{
    if (!Existe(p_Parte))
        m_Ordem << p_Parte;
    // An empty entry makes Existe find the part; Grava fills it in from the tree.
    m_Bytes[p_Parte] = QByteArray();
    m_Xml[p_Parte] = std::move(p_Xml);
}

// "word/document.xml" gives "word/_rels/document.xml.rels". An empty name gives "_rels/.rels", the
// relationships of the package itself.
QString TPacoteDocx::ParteRelacoes(const QString& p_Parte)
{
    const qsizetype barra = p_Parte.lastIndexOf(QLatin1Char('/'));
    return p_Parte.left(barra + 1) + QStringLiteral("_rels/") + p_Parte.mid(barra + 1) + QStringLiteral(".rels");
}

// Returns a part name ready for Bytes or Xml, or an empty string when the part has no
// relationships or the Id is unknown.
QString TPacoteDocx::AlvoRelacao(const QString& p_Parte, const QString& p_Id)
{
    pugi::xml_document* rels = Xml(ParteRelacoes(p_Parte));
    if (!rels)
        return QString();
    for (pugi::xml_node r : rels->child("Relationships").children("Relationship"))
        if (QString::fromUtf8(r.attribute("Id").value()) == p_Id)
            return ResolveAlvo(p_Parte, QString::fromUtf8(r.attribute("Target").value()));
    return QString();
}

QString TPacoteDocx::AdicionaRelacao(const QString& p_Parte, const QString& p_Tipo, const QString& p_Alvo)
{
    const QString nomeRels = ParteRelacoes(p_Parte);
    pugi::xml_document* rels = Xml(nomeRels);
    // The first relationship of a part: its file is created and the "rels" extension declared,
    // because a part needs a content type to be valid in the package.
    if (!rels) {
        auto novo = std::make_unique<pugi::xml_document>();
        auto decl = novo->append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "UTF-8";
        novo->append_child("Relationships").append_attribute("xmlns") =
            "http://schemas.openxmlformats.org/package/2006/relationships";
        DefineXml(nomeRels, std::move(novo));
        rels = Xml(nomeRels);
        GaranteExtensaoPadrao(QStringLiteral("rels"), QString::fromLatin1(TipoRelacoes));
    }
    pugi::xml_node raiz = rels->child("Relationships");
    int n = 1;
    QString id;
    // Takes the first free number: with rIdDx1 and rIdDx3 in use the new one is rIdDx2.
    for (;; ++n) {
        id = QStringLiteral("rIdDx%1").arg(n);
        bool usado = false;
        for (pugi::xml_node r : raiz.children("Relationship"))
            if (QString::fromUtf8(r.attribute("Id").value()) == id)
                usado = true;
        if (!usado)
            break;
    }
    // Targets are written relative to the source part's folder.
    QString alvo = p_Alvo;
    const QString pasta = Pasta(p_Parte);
    // For "word/document.xml", "word/media/image1.png" is stored as "media/image1.png", which
    // ResolveAlvo turns back into the full name.
    if (alvo.startsWith(pasta))
        alvo = alvo.mid(pasta.size());
    pugi::xml_node r = raiz.append_child("Relationship");
    r.append_attribute("Id") = id.toUtf8().constData();
    r.append_attribute("Type") = p_Tipo.toUtf8().constData();
    r.append_attribute("Target") = alvo.toUtf8().constData();
    return id;
}

// Looks only at the Override entries; a part typed through its extension gives an empty string.
QString TPacoteDocx::TipoConteudo(const QString& p_Parte)
{
    pugi::xml_document* tipos = Xml(QStringLiteral("[Content_Types].xml"));
    if (!tipos)
        return QString();
    const QByteArray nome = (QLatin1Char('/') + p_Parte).toUtf8();
    for (pugi::xml_node o : tipos->child("Types").children("Override"))
        if (qstricmp(o.attribute("PartName").value(), nome.constData()) == 0)
            return QString::fromUtf8(o.attribute("ContentType").value());
    return QString();
}

void TPacoteDocx::DefineTipoConteudo(const QString& p_Parte, const QString& p_Tipo)
{
    if (p_Parte.isEmpty())
        return;
    pugi::xml_document* tipos = Xml(QStringLiteral("[Content_Types].xml"));
    if (!tipos)
        return;
    pugi::xml_node raiz = tipos->child("Types");
    const QByteArray nome = (QLatin1Char('/') + p_Parte).toUtf8();
    // One Override per part: an existing entry is changed, since a second one for the same name
    // would make the package invalid. Names are compared without letter case, as the format does.
    for (pugi::xml_node o : raiz.children("Override"))
        if (qstricmp(o.attribute("PartName").value(), nome.constData()) == 0) {
            o.attribute("ContentType").set_value(p_Tipo.toUtf8().constData());
            return;
        }
    pugi::xml_node o = raiz.append_child("Override");
    o.append_attribute("PartName") = nome.constData();
    o.append_attribute("ContentType") = p_Tipo.toUtf8().constData();
}

void TPacoteDocx::GaranteExtensaoPadrao(const QString& p_Extensao, const QString& p_Tipo)
{
    pugi::xml_document* tipos = Xml(QStringLiteral("[Content_Types].xml"));
    if (!tipos)
        return;
    pugi::xml_node raiz = tipos->child("Types");
    // A type already declared for the extension is kept, even if it differs from p_Tipo.
    for (pugi::xml_node d : raiz.children("Default"))
        if (QString::fromUtf8(d.attribute("Extension").value()).compare(p_Extensao, Qt::CaseInsensitive) == 0)
            return;
    pugi::xml_node d = raiz.prepend_child("Default");
    d.append_attribute("Extension") = p_Extensao.toUtf8().constData();
    d.append_attribute("ContentType") = p_Tipo.toUtf8().constData();
}

// With "word/media/image" and ".png", where image1 exists, it gives "word/media/image2.png". The
// name is not reserved: define the part before asking again, or the same name comes back.
QString TPacoteDocx::NomeLivre(const QString& p_Prefixo, const QString& p_Sufixo) const
{
    for (int n = 1;; ++n) {
        const QString nome = p_Prefixo + QString::number(n) + p_Sufixo;
        if (!Existe(nome))
            return nome;
    }
}
