#pragma once
// The blocked-word filter over text typed by the player. A list of blocked words
// is loaded into a character tree; FilterWords then replaces every blocked word
// found in a text by one mask character, in a single left-to-right pass that
// never goes back. Matching ignores letter case; unmasked characters keep
// theirs. Until a list has been loaded every text passes through unchanged.
//
// Characters are Unicode code points of the UTF-8 texts. One filter is owned by
// the boot object; the game itself never loads it (whoever sets the filter up
// calls Load).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DFA {
public:
    struct Node {
        explicit Node(char32_t ch, int endFlag = 0) : c(ch), flag(endFlag) {}
        char32_t c;
        int flag;                 // 1 when a blocked word ends here
        std::vector<Node> nodes;  // children in insertion order
    };

    // How a failed load asks the player to retry: the message and the retry
    // action. The interface layer registers it at start-up; unset, a failed load
    // shows nothing and the filter stays unloaded.
    using RetryPrompt = std::function<void(const std::string& message, std::function<void()> retry)>;
    static inline RetryPrompt ShowRetryTip;

    static constexpr char replaySymbol = '*';
    static constexpr std::string_view kCacheFile = "Shielded_words.txt";
    static constexpr std::string_view kResource = "Shielded_words";

    DFA();
    DFA(const DFA&) = delete;
    DFA& operator=(const DFA&) = delete;

    // Called after a successful load.
    std::function<void()> loadFinish;
    // Called when the cached file cannot be read; on first use set to the retry
    // prompt for the cached file.
    std::function<void()> failedLoadCache;
    // Called when the shipped resource is missing; on first use set to the retry
    // prompt for the shipped list.
    std::function<void()> failedLoadLocal;
    // Receives the loaded list text; on first use set to: build the tree, mark
    // the filter loaded, call loadFinish.
    std::function<void(const std::string&)> textCallBack;

    // Loads "Shielded_words.txt" from the update folder when it exists, else the
    // text resource "Shielded_words" (needs a running World for the resource).
    void Load();
    // Adds the words of a list text (split at ",", "\n", "\r"; trimmed; lower
    // case) to the tree. A later list adds to the same tree.
    void InitWordLib(std::string_view text);
    // The text with blocked words masked; isLimit tells whether any was.
    std::string FilterWords(std::string_view input, bool& isLimit) const;

    bool isInit() const { return isInit_; }
    const Node& rootNode() const { return *rootNode_; }

    void createTree(const std::vector<std::string>& words);
    static void insertNode(Node& node, const std::u32string& chars, std::size_t index);
    static const Node* findNode(const Node& node, char32_t c);

private:
    bool isInit_ = false;
    std::unique_ptr<Node> rootNode_;
};
