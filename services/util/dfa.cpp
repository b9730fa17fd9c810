/*
 * Masks blocked words in a text with the help of a tree of lower-case characters. Load fetches the
 * list from the cached file if there is one, otherwise from the shipped resource, and passes it to
 * textCallBack, whose default builds the tree through InitWordLib, createTree and insertNode and
 * sets isInit_. FilterWords walks the same tree and returns its input unchanged until that flag is
 * set. List words and input go through the same to_lower, which is what makes matching ignore
 * case.
 */
#include "services/util/dfa.h"

#include "engine/base/utf16.h"
#include "engine/files/files.h"
#include "engine/scene/resources.h"
#include "foundation/resources/u_resources.h"
#include "services/util/log_manager.h"
#include "services/util/sys_def.h"

namespace {

// Lower case of the upper-case letters of the Latin, Greek and Cyrillic blocks;
// every other character is its own lower case (CJK text has no case).
char32_t to_lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // 0xD7 is the multiplication sign, which lies among the letters but has no lower case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    // These Cyrillic capitals lie 80 below their lower case: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

bool is_white_space(char32_t c) {
    return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u32string code_points(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) out.push_back(engine::utf16::decode_utf8(text, pos));
    return out;
}

// The text without its last character (the list files end with a line break).
std::string drop_last_character(std::string text) {
    // For an empty text size() - 1 would wrap around to a huge index.
    if (text.empty()) return text;
    // Steps back over UTF-8 continuation bytes, so that a character of several bytes goes as a
    // whole.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

}  // namespace

DFA::DFA() : rootNode_(std::make_unique<Node>(U'R')) {}

void DFA::Load() {
    if (!textCallBack) {
        textCallBack = [this](const std::string& text) {
            InitWordLib(text);
            isInit_ = true;
            if (loadFinish) loadFinish();
        };
    }
    const std::filesystem::path cached = SysDef::PERSISTENT_RES_URL() + std::string(kCacheFile);
    if (engine::files::file_exists(cached)) {
        if (!failedLoadCache) {
            failedLoadCache = [this] {
                if (ShowRetryTip) ShowRetryTip("加载缓存目录的Shielded_words.txt文件出错，请重试", [this] { Load(); });
            };
        }
        std::string text;
        try {
            text = engine::files::read(cached);
        } catch (const engine::FileError& e) {
            LogManager::LogError(std::string("加载本地公告失败！请求服务器端公告 error :") + e.what());
            // A cached file that cannot be read is not replaced by the shipped list; the load ends
            // here until it is tried again.
            failedLoadCache();
            return;
        }
        // A file written by a text editor may begin with a byte-order mark.
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        textCallBack(drop_last_character(std::move(text)));
        return;
    }
    if (!failedLoadLocal) {
        failedLoadLocal = [this] {
            if (ShowRetryTip) ShowRetryTip("加载本地Shielded_words.txt文件出错，请重试", [this] { Load(); });
        };
    }
    const auto resource = KorviPlugin::Update::UResources::Load<engine::TextResource>(kResource);
    if (resource) textCallBack(resource->text());
    else failedLoadLocal();
}

void DFA::InitWordLib(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(",\n\r", start);
        if (end == std::string_view::npos) end = text.size();
        // Empty pieces are dropped, so "a,,b\r\n" yields "a" and "b", and the line break adds no
        // word.
        if (end > start) words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    createTree(words);
}

void DFA::createTree(const std::vector<std::string>& words) {
    for (const std::string& piece : words) {
        std::u32string word = code_points(piece);
        std::size_t first = 0;
        std::size_t last = word.size();
        while (first < last && is_white_space(word[first])) ++first;
        while (last > first && is_white_space(word[last - 1])) --last;
        word = word.substr(first, last - first);
        if (word.empty()) continue;
        for (char32_t& c : word) c = to_lower(c);
        insertNode(*rootNode_, word, 0);
    }
}

void DFA::insertNode(Node& node, const std::u32string& chars, std::size_t index) {
    // Walks iteratively: list words are outside input and may be long.
    Node* current = &node;
    for (std::size_t i = index; i < chars.size(); ++i) {
        Node* child = const_cast<Node*>(findNode(*current, chars[i]));
        // emplace_back may move the siblings in memory, so the pointer is taken from its result
        // and no older pointer to a sibling is used afterwards.
        if (!child) child = &current->nodes.emplace_back(chars[i]);
        current = child;
    }
    // An empty word leaves current at the starting node, which must stay unflagged because it
    // stands for no character of a word.
    if (current != &node) current->flag = 1;
}

const DFA::Node* DFA::findNode(const Node& node, char32_t c) {
    for (const Node& child : node.nodes)
        if (child.c == c) return &child;
    return nullptr;
}

std::string DFA::FilterWords(std::string_view input, bool& isLimit) const {
    isLimit = false;
    if (!isInit_) return std::string(input);

    std::string output;
    output.reserve(input.size());
    // The partial match is always the end of the output: it starts at this byte.
    std::size_t matchStart = 0;
    std::size_t matchLength = 0;
    const Node* current = rootNode_.get();

    for (std::size_t a = 0; a < input.size();) {
        const std::size_t charStart = a;
        const char32_t k = to_lower(engine::utf16::decode_utf8(input, a));
        const std::string_view ch = input.substr(charStart, a - charStart);

        const Node* next = findNode(*current, k);
        if (!next) {
            // The match breaks off; this character may begin a new one.
            matchLength = 0;
            current = rootNode_.get();
            next = findNode(*current, k);
        }
        if (!next) {
            output += ch;
            continue;
        }
        // The start is a position in the output, not the input, as earlier masks may have made the
        // output shorter.
        if (matchLength == 0) matchStart = output.size();
        output += ch;
        ++matchLength;
        // The shortest word wins: with "ab" and "abc" both listed, "abc" becomes "*c".
        if (next->flag == 1) {
            // With "bad" listed, "xBAD!" starts its match at byte 1; at "D" the output "xBAD" is
            // cut back to "x" and gets the mask, and the text ends as "x*!".
            output.resize(matchStart);
            output += replaySymbol;
            matchLength = 0;
            current = rootNode_.get();
            isLimit = true;
        } else {
            current = next;
        }
    }
    return output;
}
