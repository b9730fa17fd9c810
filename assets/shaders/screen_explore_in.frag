// Inside radius _RPQ.x around _Center the image is drawn in towards the centre:
// the sampling distance follows (dist / R) ^ P, mixed in by Q (0: unchanged).
uniform sampler2D _MainTex;
uniform vec4 _RPQ;
uniform vec4 _Center;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec2 d = v_uv - _Center.xy;
    float dist = length(d);
    vec2 uv = v_uv;
    if (_RPQ.x > 0.0 && dist < _RPQ.x) {
        float s = mix(1.0, pow(dist / _RPQ.x, max(_RPQ.y, 0.0)), _RPQ.z);
        uv = _Center.xy + d * s;
    }
    o_color = texture(_MainTex, uv);
}
