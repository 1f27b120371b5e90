/*
 * Parses an SVG file and cuts single elements out of it as standalone SVG text. `Source` holds the
 * parsed tree with an index of ids and style elements; an excerpt is built from the element's
 * emptied ancestors, the element itself, the style sheets, and whatever these refer to. The view
 * box and class names are kept outside `Source`, so they remain usable after `forgetSource`, while
 * the next excerpt parses the file again.
 */
#include "graphics/svg_file.h"

#include <pugixml.hpp>

#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace pawkeep {
namespace {

template <class Visit>
void forEachNode(pugi::xml_node node, const Visit& visit) {
    visit(node);
    for (const pugi::xml_node child : node.children()) {
        forEachNode(child, visit);
    }
}

// Collects each id in turn: "url(#a) url(#b)" adds a and b. Without a closing bracket the rest of
// the text is taken as the id.
void addUrlTargets(std::string_view text, std::vector<std::string>& ids) {
    constexpr std::string_view kOpening = "url(#";
    for (std::size_t at = text.find(kOpening); at != std::string_view::npos;
         at = text.find(kOpening)) {
        text.remove_prefix(at + kOpening.size());
        ids.emplace_back(text.substr(0, text.find(')')));
    }
}

/// The ids that anything in the subtree refers to.
void addReferences(pugi::xml_node subtree, std::vector<std::string>& ids) {
    forEachNode(subtree, [&](pugi::xml_node node) {
        // Text nodes are searched too, which finds references written inside style elements.
        addUrlTargets(node.value(), ids);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view value = attribute.value();
            // Matches both `href` and `xlink:href`; only targets within the same file start with
            // '#'.
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
                ids.emplace_back(value.substr(1));
            }
            addUrlTargets(value, ids);
        }
    });
}

/// Copies the element and those around it, without their other children.
pugi::xml_node copyShell(pugi::xml_node element, pugi::xml_document& target) {
    pugi::xml_node outer = element.parent().type() == pugi::node_document
                               ? target.root()
                               : copyShell(element.parent(), target);
    pugi::xml_node copy = outer.append_child(element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        copy.append_copy(attribute);
    }
    return copy;
}

/// Gives the element a viewport equal to its view box, so that it moves no coordinate.
void placeAt(pugi::xml_node svg, const Rect& box) {
    for (const auto& [name, value] :
         {std::pair{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}}) {
        // Removing first avoids a second attribute of the same name; where there is none, this
        // does nothing.
        svg.remove_attribute(name);
        svg.append_attribute(name) = value;
    }
}

std::string printed(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

} // namespace

struct SvgFile::Source {
    pugi::xml_document document;
    // These nodes, like those in `styles`, are handles into `document` and are valid only as long
    // as it lives.
    std::map<std::string, pugi::xml_node> byId;
    std::set<std::string> classes;
    std::vector<pugi::xml_node> styles;
    Rect viewBox;

    /// Throws std::runtime_error, naming the file, when it can't be read.
    Source(const std::filesystem::path& file, const std::string& name) {
        const pugi::xml_parse_result result = document.load_file(file.c_str());
        if (result.status == pugi::status_file_not_found) {
            throw std::runtime_error("there is no picture " + name);
        }
        if (!result) {
            throw std::runtime_error(name + ": " + result.description() + " at byte " +
                                     std::to_string(result.offset));
        }
        // A missing svg element yields a null node and an empty attribute, so it ends in the
        // viewBox error as well.
        const pugi::xml_node svg = document.child("svg");
        std::istringstream numbers(svg.attribute("viewBox").value());
        if (!(numbers >> viewBox.x >> viewBox.y >> viewBox.width >> viewBox.height)) {
            throw std::runtime_error(name + ": the svg element has no viewBox");
        }
        // Done on the tree itself, so whole drawings and cut parts both carry this viewport.
        placeAt(svg, viewBox);
        forEachNode(svg, [this](pugi::xml_node node) { index(node); });
    }

    void index(pugi::xml_node node) {
        if (const pugi::xml_attribute id = node.attribute("id")) {
            // `emplace` keeps the first element when an id occurs twice.
            byId.emplace(id.value(), node);
        }
        if (std::string_view(node.name()) == "style") {
            styles.push_back(node);
        }
        std::istringstream words(node.attribute("class").value());
        for (std::string word; words >> word;) {
            classes.insert(word);
        }
    }

    // Works through a list of wanted ids until none is left. If the part uses gradient a, and a
    // refers to b, then copying a puts b on the list. Ids already in the cut are skipped, so
    // nothing is copied twice on their account and circular references come to an end.
    void copyReferences(pugi::xml_node svg) const {
        std::set<std::string> present;
        std::vector<std::string> wanted;
        const auto take = [&](pugi::xml_node subtree) {
            forEachNode(subtree,
                        [&](pugi::xml_node node) { present.insert(node.attribute("id").value()); });
            addReferences(subtree, wanted);
        };
        take(svg);
        pugi::xml_node definitions = svg.append_child("defs");
        while (!wanted.empty()) {
            const auto found = byId.find(wanted.back());
            wanted.pop_back();
            if (found != byId.end() && !present.contains(found->first)) {
                take(definitions.append_copy(found->second));
            }
        }
    }
};

// Relies on the members' order of declaration: the path and name must exist before the parse, and
// the parse before the view box and classes are taken from it.
SvgFile::SvgFile(const std::filesystem::path& file)
    : file_(file), name_(file.string()), source_(std::make_unique<Source>(file_, name_)),
      viewBox_(source_->viewBox), classes_(std::move(source_->classes)) {}

SvgFile::~SvgFile() = default;

// Parses again after `forgetSource`, and so can throw if the file has gone or changed. It takes no
// lock although it changes `source_`, so callers must not overlap; `measureAll` cuts its excerpts
// before it starts its parallel work.
const SvgFile::Source& SvgFile::source() const {
    if (!source_) {
        source_ = std::make_unique<Source>(file_, name_);
    }
    return *source_;
}

void SvgFile::forgetSource() {
    source_.reset();
}

// Reads only `classes_`, so it never causes a new parse. An entry fur is kept if the file has the
// class fur, fur-line or fur-stop.
Palette SvgFile::usedEntries(const Palette& palette) const {
    const std::set<std::string>& classes = classes_;
    Palette used;
    for (const auto& [name, color] : palette) {
        if (classes.contains(name) || classes.contains(name + "-line") ||
            classes.contains(name + "-stop")) {
            used.emplace(name, color);
        }
    }
    return used;
}

std::string SvgFile::excerpt(const std::string& part) const {
    const Source& source = this->source();
    // The whole drawing is printed without the rule that reveals the alternatives, which only a
    // cut part receives.
    if (part.empty()) {
        return printed(source.document.child("svg"));
    }
    const auto found = source.byId.find(part);
    if (found == source.byId.end()) {
        throw std::runtime_error(name_ + ": no element has the id '" + part + "'");
    }
    pugi::xml_document cut;
    copyShell(found->second.parent(), cut).append_copy(found->second);
    pugi::xml_node svg = cut.child("svg");
    for (const pugi::xml_node style : source.styles) {
        svg.append_copy(style);
    }
    svg.append_child("style").text() = ".alt{display:inline!important}";
    // Must come after the styles are added, since their rules may refer to gradients or other
    // elements that have to be copied too.
    source.copyReferences(svg);
    return printed(svg);
}

} // namespace pawkeep
