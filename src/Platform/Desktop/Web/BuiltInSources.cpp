/*
 * Holds the texts that the small browser builds on: a script that provides the objects a page
 * expects, a base style sheet and an error page. The script turns a page's use of document,
 * localStorage and location into calls of one function, `host`, that takes the name of an
 * operation and its arguments. In the other direction it leaves the hooks `__ready`, `__loaded`
 * and `__click` on window, which fire the matching events in the page.
 */
#include "Platform/Desktop/Web/BuiltInSources.h"

namespace Platform::Desktop::Web
{

// `__host` must exist before this runs. Elements are cached by node, so looking one up twice gives
// the same object with its listeners. Handlers run inside `guarded`: one that throws is reported
// as a warning and the rest still run. A click climbs from the element through its parents to the
// document; stopPropagation ends the climb, but other listeners on the same target still run.
// `__click` returns 'prevented' after preventDefault or when an on-handler returns false. An
// inline onclick is compiled from its attribute until a script assigns a handler.
const char* const PagePrelude = R"js(
var window = this;
(function (host) {
    function guarded(handler, target, event) {
        try { return handler.call(target, event); }
        catch (error) { host('warn', error); }
    }

    function Target() { this.listeners = {}; }
    Target.prototype.addEventListener = function (type, listener) {
        (this.listeners[type] = this.listeners[type] || []).push(listener);
    };

    function fire(target, event) {
        var handler = target['on' + event.type];
        if (handler && guarded(handler, target, event) === false) event.preventDefault();
        (target.listeners[event.type] || []).forEach(function (listener) { guarded(listener, target, event); });
    }

    function makeEvent(type, target) {
        return {
            type: type,
            target: target,
            preventDefault: function () { this.defaultPrevented = true; },
            stopPropagation: function () { this.cancelBubble = true; }
        };
    }

    function property(owner, name, get, set) { Object.defineProperty(owner, name, { get: get, set: set }); }

    var elements = {};
    function Element(node) { Target.call(this); this.node = node; }
    function element(node) { return node === null ? null : elements[node] || (elements[node] = new Element(node)); }

    var proto = Element.prototype;
    proto.getAttribute = function (name) { return host('getAttribute', this.node, name); };
    proto.setAttribute = function (name, value) { host('setAttribute', this.node, name, value); };
    proto.addEventListener = function (type, listener) {
        Target.prototype.addEventListener.call(this, type, listener);
        if (type === 'click') host('listen', this.node);
    };
    ['innerHTML', 'textContent'].forEach(function (name) {
        property(proto, name,
            function () { return host(name, this.node); },
            function (value) { host(name + '=', this.node, value); });
    });
    property(proto, 'parentNode', function () { return element(host('parent', this.node)); });
    property(proto, 'onclick',
        function () { return this.clickHandler || new Function('event', this.getAttribute('onclick') || ''); },
        function (handler) { this.clickHandler = handler; host('listen', this.node); });

    window.document = new Target();
    document.readyState = 'loading';
    document.getElementById = function (id) { return element(host('find', id)); };

    Target.call(window);
    window.addEventListener = Target.prototype.addEventListener.bind(window);
    window.console = { log: function () {}, warn: function () {}, error: function () {} };
    window.localStorage = {
        getItem: function (key) { return host('getItem', key); },
        setItem: function (key, value) { host('setItem', key, value); },
        removeItem: function (key) { host('removeItem', key); }
    };
    window.AppBridge = { postMessage: function (message) { host('post', message); } };

    var address = {};
    function navigate(url) { host('navigate', url); }
    property(address, 'href', function () { return host('url'); }, navigate);
    property(window, 'location', function () { return address; }, navigate);

    window.__ready = function () {
        document.readyState = 'interactive';
        fire(document, makeEvent('DOMContentLoaded', document));
    };
    window.__loaded = function () {
        document.readyState = 'complete';
        fire(window, makeEvent('load', document));
    };
    window.__click = function (node) {
        var event = makeEvent('click', element(node));
        for (var target = event.target; target && !event.cancelBubble; target = target.parentNode) fire(target, event);
        if (!event.cancelBubble) fire(document, event);
        return event.defaultPrevented ? 'prevented' : '';
    };
})(__host);
)js";

const char* const DefaultStyleSheet = R"css(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, form, figure, figcaption,
address, article, aside, footer, header, main, nav, section { display: block; }
head, title, meta, link, style, script, noscript, audio, video, input, select, textarea { display: none; }
body { margin: 8px; }
p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4, h5, h6 { margin: 0.8em 0; }
h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold; }
h1 { font-size: 1.8em; }
h2 { font-size: 1.4em; }
h3 { font-size: 1.15em; }
small { font-size: 0.85em; }
i, em, cite { font-style: italic; }
u, a[href] { text-decoration: underline; }
s, del { text-decoration: line-through; }
a[href] { color: #2b6cb0; }
br { display: inline-block; }
img { display: inline-block; }
pre { white-space: pre; }
center, th { text-align: center; }
blockquote, dd { margin-left: 2em; }
ul, ol { padding-left: 2em; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
hr { margin: 0.8em 0; border-top: 1px solid #cccccc; }
button { display: inline-block; padding: 0.5em 1em; border: 1px solid #999999; background: #eeeeee; }
table { display: table; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 2px; vertical-align: middle; }
)css";

// The pair of braces marks where a detail is filled in, and it is the sole pair in the text
// because the styles sit in attributes. If the page is filled in by fmt, a style block added here
// would need its braces doubled.
const char* const ErrorPage = R"html(
<body style="margin: 0; padding: 5em 2em; text-align: center; color: #56606e; background: #edf1f6">
<h2>無法開啟網頁</h2>
<p>請確認網路連線，稍後再試一次。</p>
<p><small>{}</small></p>
</body>
)html";

}
