// Proxies: the notifier's signals, the proxy binding, the generator's description of an interface and
// its source text, and the writer that stays inside its output folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/core/proxy_generator.hpp"
#include "game/core/proxy_notifier.hpp"

namespace terrarch::core {
namespace {

// A base with a method of its own, so that the description and the wrapper have an inherited
// method to deal with.
class IResettable {
  public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};

// The methods cover the shapes that matter to a generator: a getter without arguments, a mix of
// value and reference parameters, and a container type whose compiler name is long.
class IMapService : public IResettable {
  public:
    virtual int Size() const = 0;
    virtual bool Place(int x, const std::string& name) = 0;
    virtual std::vector<int> Rows(std::vector<int> filter) = 0;
};

// Place succeeds only for a positive x, which lets a test choose the result it expects to see
// reported.
class MapService final : public IMapService {
  public:
    using Contracts = engine::di::Contracts<IMapService>;
    int Size() const override { return 3; }
    bool Place(int x, const std::string&) override { return x > 0; }
    std::vector<int> Rows(std::vector<int> filter) override { return filter; }
    void Reset() override {}
};

// A wrapper written the way the generator writes them, to show the binding.
class MapServiceProxy final : public IMapService {
  public:
    using Inject = engine::di::Inject<IMapService&, INotifier&>;
    // The wrapper keeps plain pointers to both arguments and owns neither, so the real service and
    // the notifier have to outlive it.
    MapServiceProxy(IMapService& real, INotifier& notifier) : real_(&real), notifier_(&notifier) {}
    int Size() const override { return real_->Size(); }
    bool Place(int x, const std::string& name) override {
        // Parameter and return types travel as text next to the values, so a receiver can describe
        // the call without knowing the interface.
        MethodDescription method{"Place", {"std::int32_t", "const std::string&"}, "bool"};
        // Both arguments are copied into the list, so the messages stay valid when the caller's
        // string is gone. The name is stored as std::string, the exact type a receiver must ask
        // any_cast for.
        std::vector<std::any> args{std::any(x), std::any(name)};
        notifier_->Before(std::make_shared<MethodMessage>(method, args));
        // The first report goes out before the real call and the second after it, since only then
        // is there a result to carry.
        bool result = real_->Place(x, name);
        notifier_->After(std::make_shared<ReturnMessage>(method, args, std::any(result)));
        return result;
    }
    // This call is passed on without reports, as are Size and Reset, so Place is the one method to
    // listen for in this wrapper.
    std::vector<int> Rows(std::vector<int> filter) override { return real_->Rows(filter); }
    void Reset() override { real_->Reset(); }

  private:
    IMapService* real_;
    INotifier* notifier_;
};

TEST(ProxyNotifier, ReportsBecomeSignalsAndNobodyListeningIsSilent) {
    engine::di::Container c;
    c.InstallSignalBus();
    // Both signals are declared optional, because the wrapper reports every Place call whether or
    // not anything has subscribed.
    c.DeclareSignal<SignalMethodBefore>({.missingHandler = engine::di::SignalMissingHandler::Optional});
    c.DeclareSignal<SignalMethodAfter>({.missingHandler = engine::di::SignalMissingHandler::Optional});
    c.BindInterfacesTo<ProxyNotifier>().AsSingle();
    // The interface is bound to the wrapper, and the wrapper receives the real service. Callers go
    // on asking for the interface and need no change.
    BindProxy<IMapService, MapService, MapServiceProxy>(c);

    IMapService& service = c.Resolve<IMapService>();
    EXPECT_NE(dynamic_cast<MapServiceProxy*>(&service), nullptr);
    EXPECT_TRUE(service.Place(2, "hut"));  // nobody listens: silent

    std::vector<std::string> log;
    // The subscriptions start only after the first Place call, so that call leaves no trace in the
    // log.
    auto& bus = c.Resolve<engine::di::SignalBus>();
    engine::rx::Disposable before = bus.Subscribe<SignalMethodBefore>([&](const SignalMethodBefore& s) {
        log.push_back("before " + s.MethodMessage->MethodInfo().Name + " " +
                      std::any_cast<std::string>(s.MethodMessage->Args()[1]));
    });
    engine::rx::Disposable after = bus.Subscribe<SignalMethodAfter>([&](const SignalMethodAfter& s) {
        log.push_back("after " + std::to_string(std::any_cast<bool>(s.ReturnMessage->ReturnValue())));
    });
    // With x = -1 the real method returns false. The bool becomes the number 0 in to_string, which
    // gives the entry "after 0".
    EXPECT_FALSE(service.Place(-1, "well"));
    EXPECT_EQ(log, (std::vector<std::string>{"before Place well", "after 0"}));
}

// C++ has no reflection to list an interface's members, so they are spelled out by hand: return
// type first, then parameter types, with the names given apart. A base is described separately and
// attached.
ProxyDescription MapDescription() {
    return ProxyDescription::Of<IMapService>()
        .Property<int>("Size")
        .Method<bool, int, const std::string&>("Place", {"x", "name"})
        .Method<std::vector<int>, std::vector<int>>("Rows", {"filter"})
        .Method<bool, int, const std::string&>("Place", {"again", "twice"})  // listed twice: kept once
        .Extends(ProxyDescription::Of<IResettable>().Method<void>("Reset"));
}

TEST(ProxifierGenerator, DescribesTheInterfaceWithItsBases) {
    const ProxiedInterfaceInfo info = ProxifierGenerator::GetProxiedInfo(MapDescription());
    EXPECT_EQ(info.Name, "MapService");
    std::vector<std::string> methods;
    // Each method is flattened to one line of text, so that a mismatch prints as a readable
    // signature.
    for (const auto& m : info.MethodInfos) {
        std::string params;
        for (const auto& p : m.Parameters)
            params += (params.empty() ? "" : ", ") + p.Type + " " + p.Name;
        methods.push_back(std::string(m.IsSpecial ? "get " : "") + m.ReturnValue.Type + " " + m.Name + "(" +
                          params + ")");
    }
    // The interface's own methods come first in the order listed, then those of the base. The
    // second Place has other parameter names but the same types, so it counts as the same method.
    EXPECT_EQ(methods, (std::vector<std::string>{
                           "get std::int32_t Size()", "bool Place(std::int32_t x, const std::string& name)",
                           "vector<std::int32_t, allocator<std::int32_t>> Rows(vector<std::int32_t, "
                           "allocator<std::int32_t>> filter)",
                           "void Reset()"}));
    // An empty list would make the call to front below undefined, so the test stops here in that
    // case.
    ASSERT_FALSE(info.NameSpaces.empty());
    EXPECT_EQ(info.NameSpaces.front(), "terrarch::core::(anonymous namespace)");
    // The std namespace is gathered from the types in the signatures, not from the interface
    // itself.
    EXPECT_NE(std::find(info.NameSpaces.begin(), info.NameSpaces.end(), "std"), info.NameSpaces.end());
}

TEST(UniversalTypeConverter, KnowsTheBuiltInTypesOnly) {
    struct Case {
        std::string compiler;
        bool universal;
        std::string source;
    };
    // The built-in names come from the compiler through TypeName, so the test does not depend on
    // how one compiler spells them. A name the converter does not know, or an empty one, comes
    // back unchanged.
    const std::vector<Case> cases = {
        {engine::di::TypeName<std::int64_t>(), true, "std::int64_t"},
        {engine::di::TypeName<std::uint8_t>(), true, "std::uint8_t"},
        {engine::di::TypeName<std::string>(), true, "std::string"},
        {engine::di::TypeName<void>(), true, "void"},
        {"", false, ""},
        {"terrarch::core::MapService", false, "terrarch::core::MapService"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UniversalTypeConverter::IsUniversalTypeName(c.compiler), c.universal) << c.compiler;
        EXPECT_EQ(UniversalTypeConverter::Convert(c.compiler), c.source) << c.compiler;
    }
}

TEST(ProxifierGenerator, WritesAWrapperThatForwardsAndReports) {
    const ProxyFiles file = ProxifierGenerator::GenerateProxy(MapDescription(), "out");
    // The file name is the shortened interface name with "Proxy.hpp" added, placed in the folder
    // passed in.
    EXPECT_EQ(file.InterfaceImplFilePath, std::filesystem::path("out") / "MapServiceProxy.hpp");
    const std::string& text = file.InterfaceImplData;
    // The multi-line fragments fix the order of report, call and report. Reset returns nothing, so
    // its second report carries an empty any instead of a result.
    for (const char* expected : {
             "This code was generated by ProxifierGenerator.",
             "class MapServiceProxy final : public IMapService {",
             "MapServiceProxy(IMapService& mapservice, INotifier& notifier)",
             "std::int32_t Size() const override { return _mapservice.Size(); }",
             "bool Place(std::int32_t x, const std::string& name) override {",
             "        Before(method, args);\n        auto result = _mapservice.Place(x, name);\n"
             "        After(method, args, std::any(result));\n        return result;",
             "        _mapservice.Reset();\n        After(method, args, std::any());",
             "AddMethod(\"Place\", {\"std::int32_t\", \"const std::string&\"}, \"bool\");",
         }) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    EXPECT_EQ(text.find("AddMethod(\"Size\""), std::string::npos);  // getters are forwarded without reports
}

TEST(ProxifierGenerator, GeneratesOneFilePerTaggedInterface) {
    // The folder is removed first, so the later check proves that the generator made it in this
    // run.
    const auto dir = std::filesystem::temp_directory_path() / "terrarch_proxy_tagged";
    std::filesystem::remove_all(dir);
    // Tags are kept in one shared registry, so it is cleared both before and after use to keep
    // tests apart.
    ProxyAttribute::Clear();
    EXPECT_TRUE(ProxifierGenerator::GenerateProxy(dir).empty());  // nothing is tagged in the game
    // The output folder is created even when there is nothing to generate.
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    ProxyAttribute::Tag(MapDescription());
    const auto files = ProxifierGenerator::GenerateProxy(dir);
    // Clearing comes before the assertion, because a failed ASSERT leaves the test at once and
    // would leave the tag behind.
    ProxyAttribute::Clear();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].InterfaceImplFilePath, dir / "MapServiceProxy.hpp");
    std::filesystem::remove_all(dir);
}

// A batch mixes good and bad targets. Each path is judged where it really leads, so neither "..",
// nor an absolute path, nor a link may take a file out of the folder.
TEST(ProxifierSerializer, WritesInsideItsFolderOnlyAndReplacesWhole) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "terrarch_proxy_save";
    fs::remove_all(root);
    fs::create_directories(root / "out");
    fs::create_directories(root / "elsewhere");
    // The link lies inside the output folder but points to a sibling of it, so a check of the
    // path's text alone would accept it.
    fs::create_directory_symlink(root / "elsewhere", root / "out" / "link");
    {
        // The old content is longer than the new, so writing over it without cutting the file
        // would leave a tail behind.
        std::ofstream old(root / "out" / "A.hpp");
        old << "an older, longer text that must not survive";
    }
    std::vector<std::string> errors;
    // Errors are gathered from the log, because Save itself answers with only a single yes or no.
    engine::app::Connection sink =
        engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view m) {
            if (level == engine::app::LogLevel::Error) errors.emplace_back(m);
        });
    // Two targets are allowed, the existing file and one in a subfolder that does not exist yet.
    // The other three lead outside.
    const std::vector<ProxyFiles> files = {
        {root / "out" / "A.hpp", "new"},
        {root / "out" / ".." / "escape.hpp", "outside"},
        {"/tmp/terrarch_proxy_elsewhere.hpp", "outside"},
        {root / "out" / "nested" / "B.hpp", "nested"},
        {root / "out" / "link" / "C.hpp", "through a link"},
    };
    // One refused file makes the whole answer false, but the permitted files of the same batch are
    // still written.
    EXPECT_FALSE(ProxifierSerializer::Save(files, root / "out"));
    std::ifstream a(root / "out" / "A.hpp");
    std::stringstream text;
    text << a.rdbuf();
    EXPECT_EQ(text.str(), "new");
    EXPECT_TRUE(fs::exists(root / "out" / "nested" / "B.hpp"));
    EXPECT_FALSE(fs::exists(root / "escape.hpp"));
    EXPECT_FALSE(fs::exists("/tmp/terrarch_proxy_elsewhere.hpp"));
    // No temporary file may remain beside the finished one.
    EXPECT_FALSE(fs::exists(root / "out" / "A.hpp.tmp"));
    EXPECT_FALSE(fs::exists(root / "elsewhere" / "C.hpp"));
    // Each of the three refused paths gives one error, and the two good files give none.
    EXPECT_EQ(errors.size(), 3u);
    fs::remove_all(root);
}

}  // namespace
}  // namespace terrarch::core
